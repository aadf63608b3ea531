#pragma once
// A framed group of radio buttons chosen by index, as the classic radio
// group: ItemIndex is the checked item (-1 for none), OnClick runs when the
// user picks an item with the mouse or the keyboard, not when the program
// sets ItemIndex.
#include <QGroupBox>
#include <QStringList>
#include <functional>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QGroupBox {
public:
    TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    int ItemIndex() const;
    void SetItemIndex(int index);
    int ItemCount() const;
    QRadioButton *Item(int index) const;

    std::function<void()> OnClick;

private:
    QButtonGroup *group_;
};

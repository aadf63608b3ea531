/*
 * Builds a group box with one radio button per item, stacked in a column. Each button is
 * registered in an exclusive QButtonGroup under its item index, so the group's checked id directly
 * serves as ItemIndex.
 */
#include "platform/radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 2, 6, 2);
    column->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), this);
        group_->addButton(button, i);
        column->addWidget(button);
    }
    // idClicked comes only from the user's clicks and key presses, so the setChecked calls in
    // SetItemIndex fire no OnClick.
    connect(group_, &QButtonGroup::idClicked, this, [this] {
        if (OnClick)
            OnClick();
    });
}

int TRadioGroup::ItemIndex() const
{
    return group_->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    // An index without a button, such as -1, clears the check instead.
    if (QAbstractButton *button = group_->button(index)) {
        button->setChecked(true);
        return;
    }
    // No item checked: the group is exclusive, so that needs a moment without it.
    if (QAbstractButton *checked = group_->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked.
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
}

int TRadioGroup::ItemCount() const
{
    return int(group_->buttons().size());
}

QRadioButton *TRadioGroup::Item(int index) const
{
    return qobject_cast<QRadioButton *>(group_->button(index));
}

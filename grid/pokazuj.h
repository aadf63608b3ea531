#pragma once
// TPokazuj, "Podgląd i druk": the print preview of the case grid. It shows one
// page of the grid's printout at a time, edits the grid's print settings
// (title, footer, date and time patterns, logo, margins, text inset, font
// sizes, cell frames) with an optional live refresh, zooms the page, sets up
// the printer, prints the page on show and saves the whole list as a PDF.
// Made, shown modally and destroyed by TFajny::Preview.
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <functional>

class Dialogs;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QToolButton;
class TEdit;
class TFajny;

// Spin buttons bound to an edit: a step writes the edit's number plus or
// minus one, kept within Min .. Max.
class TUpDown : public QWidget {
public:
    TUpDown(QWidget *parent, QLineEdit *associate, int min, int max, int position);
    int Min() const { return min_; }
    int Max() const { return max_; }
    void Step(int delta);

private:
    QLineEdit *associate_;
    int min_, max_, position_;
};

// The page on show; a click on it is a zoom step.
class TPreviewImage : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

class TPokazuj : public QDialog {
public:
    // Boxes and dialogs go through dialogs, and so do the errors of the
    // handlers.
    explicit TPokazuj(Dialogs &dialogs, QWidget *parent = nullptr);

    TFajny *Grid() const { return grid_; }
    void SetGrid(TFajny *grid) { grid_ = grid; }
    // The page at natural size, one page pixel a screen pixel.
    QImage PrintImage;

    QWidget *Panel1;
    QScrollArea *ScrollBox1;
    TPreviewImage *PreviewImage;
    TEdit *Header;
    QToolButton *btnpic;
    QListWidget *Headers;
    QLineEdit *Margin;
    TUpDown *UpDown1;
    QCheckBox *ckborders;
    QListWidget *Margins;
    QCheckBox *cklive;
    QLineEdit *EditPage;
    TUpDown *UpDown2;
    QLabel *lblpages;
    QToolButton *btnShow;
    QToolButton *btnfull;
    QToolButton *btnsetup;
    QToolButton *btnprint;
    QToolButton *btnpdf;
    QPushButton *btnClose;

    // The handlers, as the controls run them.
    void Refresh();
    void FormShow();
    void HeadersClick();
    void HeaderChange();
    void MarginsClick();
    void SpinMarginChange();
    void SpinPageChange();
    void ckbordersClick();
    void ckliveClick();
    void btnsetupClick();
    void btnpicClick();
    void btnprintClick();
    void btnfullClick();
    void PreviewImageClick();
    void btnpdfClick();
    void btnCloseClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showImage(const QImage &image);
    // PrintImage resampled to width, its proportions kept, on show.
    void showResampled(int width);
    void refreshIfLive();
    void guarded(const std::function<void()> &handler);
    Dialogs &dialogs_;
    TFajny *grid_ = nullptr;
};

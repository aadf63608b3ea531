#pragma once
// TFDruk: "Podgląd i druk rekordu", the record print preview window. The
// record editor composes a case into Pages1 and shows the window modally; the
// user pages, zooms, prints and saves the pages as a PDF file. Created once
// at start-up and reused for every print.
#include <QDialog>
#include <string>

#include "pages/pages.h"
#include "platform/dialogs.h"

class Printer;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class TFDruk : public QDialog {
    Q_OBJECT

public:
    TFDruk(Printer &printer, Dialogs &dialogs, QWidget *parent = nullptr);
    ~TFDruk() override;

    // Handlers.
    void FormActivate();
    void btnDrukClick();
    void btnZamknijClick();
    void btnPoprzedniaClick(QPushButton *sender);
    void ComboBox1Change();
    void Pages1PreviewPageChanged();
    void Pages1ZoomChanged(int zoom, TZoomStatus status);
    void btnPdfClick();

    // The client whose case the pages hold (Windows-1250), for the PDF file
    // name offered.
    void SetDocumentClient(const std::string &client) { client_ = client; }
    // The file name offered for the PDF: the client's name and today's date,
    // characters a file name cannot hold replaced.
    QString PdfFileName() const;

    TPages *Pages1 = nullptr;
    QFrame *Panel1 = nullptr;
    QPushButton *btnDruk = nullptr;
    QLabel *lblPage = nullptr;
    QPushButton *btnPoprzednia = nullptr;
    QPushButton *btnNastepna = nullptr;
    QLabel *StaticText1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *btnZamknij = nullptr;
    QPushButton *btnPdf = nullptr;
    // The print dialog's settings, kept between prints.
    TPrintDialogOptions PrintDialog1;

protected:
    bool event(QEvent *event) override;

private:
    void createPanel();

    Printer &printer_;
    Dialogs &dialogs_;
    std::string client_;
};

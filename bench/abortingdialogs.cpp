/*
 * Implements a Dialogs in which every method ends the process instead of showing anything. Each
 * override passes a short description of the box to one helper. The helper writes it to stderr and
 * exits at once, so no override ever returns to its caller.
 */
#include "bench/abortingdialogs.h"

#include <QDialog>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void abortRun(const QString &what)
{
    std::fprintf(stderr, "benchmark stopped: the program showed %s\n", what.toLocal8Bit().constData());
    // stdout is flushed as well, so BENCH lines printed before the box reach the output; _Exit
    // itself flushes no stdio buffers.
    std::fflush(stdout);
    std::fflush(stderr);
    // No clean-up: the windows and the application object are on main()'s
    // stack, and a failed run has nothing worth saving.
    std::_Exit(3);
}

} // namespace

TModalResult AbortingDialogs::MessageDlg(const QString &text, TMsgDlgType, TMsgDlgButtons)
{
    // Status 3 sets a box apart from the status 1 that bigtext's main returns for a thrown error.
    abortRun(QStringLiteral("a message box: ") + text);
}

bool AbortingDialogs::ColorDialog(TColor &)
{
    abortRun(QStringLiteral("the colour dialog"));
}

bool AbortingDialogs::FontDialog(TFontChoice &)
{
    abortRun(QStringLiteral("the font dialog"));
}

bool AbortingDialogs::OpenFileDialog(const TFileDialogRequest &, QString &)
{
    abortRun(QStringLiteral("the open file dialog"));
}

bool AbortingDialogs::SaveFileDialog(const TFileDialogRequest &, QString &)
{
    abortRun(QStringLiteral("the save file dialog"));
}

bool AbortingDialogs::PrintDialog(Printer &, TPrintDialogOptions &)
{
    abortRun(QStringLiteral("the print dialog"));
}

bool AbortingDialogs::PrinterSetupDialog(Printer &)
{
    abortRun(QStringLiteral("the printer set-up"));
}

bool AbortingDialogs::OpenPictureDialog(const TFileDialogRequest &, QString &)
{
    abortRun(QStringLiteral("the open picture dialog"));
}

bool AbortingDialogs::ShowModal(QDialog &dialog)
{
    // Names the dialog by its object name and window title, the only clues a generic QDialog
    // gives.
    abortRun(QStringLiteral("the dialog ") + dialog.objectName() + QStringLiteral(" (") + dialog.windowTitle()
             + QStringLiteral(")"));
}

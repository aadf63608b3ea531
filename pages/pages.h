#pragma once
// TPages: the page printer component. It composes documents into recorded
// pages (TPageComposer) and shows one page at a time in a scrolling,
// zoomable preview that the mouse, the wheel and the keyboard drive.
#include <QAbstractScrollArea>
#include <QColor>
#include <QTimer>
#include <functional>

#include "pages/pagecomposer.h"

enum TZoomStatus { zsPercent, zsFit, zsWidth };

class TPages : public QAbstractScrollArea, public TPageComposer {
    Q_OBJECT

public:
    // The screen's pixels per inch (platform/screen.h) at construction relate
    // page units to preview pixels.
    explicit TPages(Printer &printer, QWidget *parent = nullptr);
    ~TPages() override;

    // Percent, 10..200 when set directly; -1 fits the page's width and -2
    // the whole page into the window. Other values are ignored.
    int Zoom() const { return zoom_; }
    void SetZoom(int value);
    TZoomStatus ZoomStatus() const { return zoomStatus_; }
    // One step of the mouse zoom, keeping the point (x, y) of the window
    // under the mouse where it was on the page.
    void StepZoom(int x, int y, bool zoomIn);

    // The page shown, 1-based; 0 before the first document.
    int PreviewPage() const { return previewPage_; }
    void SetPreviewPage(int page);

    // Page units to preview pixels at the current zoom.
    int ScaleX(int a) const;
    int ScaleY(int a) const;

    // The scroll bars in the classic terms: the range is the extent of the
    // page box, the position runs from 0 to range less the client size.
    int HorzPosition() const;
    void SetHorzPosition(int position);
    int VertPosition() const;
    void SetVertPosition(int position);
    int HorzRange() const;
    int VertRange() const;
    int ClientWidth() const;
    int ClientHeight() const;

    QWidget *PageBox() const;
    QTimer &RepeatTimer() { return timer_; }
    bool ZoomingIn() const { return zoomIn_; }
    QColor Color() const { return color_; }
    void SetColor(const QColor &color);

    void SuspendRedraw();
    void ResumeRedraw();
    // Puts the page box where the zoom and the scroll positions say.
    void PositionPageBox();

    std::function<void()> OnPreviewPageChanged;
    std::function<void(int zoom, TZoomStatus status)> OnZoomChanged;
    // When assigned, a mouse press goes to it and does not zoom.
    std::function<void(Qt::MouseButton button, int x, int y)> OnMouseDown;

protected:
    void DocumentStarting() override;
    void DocumentStarted() override;
    void DocumentFinished() override;

    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class PageBoxWidget;
    void paintBox(QPainter &p);
    void pressAt(Qt::MouseButton button, QPoint client);
    void goToPage(int page, int vertPosition);
    void followWindowSize();
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

    PageBoxWidget *box_;
    QTimer timer_;
    int zoom_ = 100;
    TZoomStatus zoomStatus_ = zsPercent;
    int previewPage_ = 0;
    bool zoomIn_ = true;
    QColor color_;
    int suspended_ = 0;
};

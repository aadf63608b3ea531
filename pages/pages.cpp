// TPages: the preview. The page box is the one child of the scrolling area;
// it paints the shown page stretched to the zoom, framed and shadowed.
#include "pages/pages.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "platform/numbers.h"
#include "platform/screen.h"

namespace {

const QColor kFrameGrey(128, 128, 128);
// The margin in pixels between the box edge and the drawn page frame; the shadow is drawn inside
// it.
constexpr int kBorder = 10;

} // namespace

// The box paints nothing of its own; every paint goes to the owner's paintBox, which fills the
// whole rectangle, so an opaque paint is enough.
class TPages::PageBoxWidget : public QWidget {
public:
    explicit PageBoxWidget(TPages &owner, QWidget *parent) : QWidget(parent), owner_(owner)
    {
        setObjectName(QStringLiteral("PageBox"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        owner_.paintBox(p);
    }

private:
    TPages &owner_;
};

// Composing uses the screen's pixels per inch for scaling. While a button is held, the timer
// repeats a zoom step every 200 ms at the cursor.
TPages::TPages(Printer &printer, QWidget *parent)
    : QAbstractScrollArea(parent)
    , TPageComposer(printer, ScreenPixelsPerInch())
    , box_(new PageBoxWidget(*this, viewport()))
    , color_(palette().color(QPalette::Window))
{
    resize(200, 150);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    viewport()->setAutoFillBackground(true);
    SetColor(color_);
    // Presses on the box go to the box, so the filter catches them here.
    box_->installEventFilter(this);
    timer_.setInterval(200);
    connect(&timer_, &QTimer::timeout, this, [this] {
        StepZoom(viewport()->mapFromGlobal(QCursor::pos()).x(), viewport()->mapFromGlobal(QCursor::pos()).y(),
                 zoomIn_);
    });
}

// The timer is stopped first so that no zoom step runs on a half-destroyed widget.
TPages::~TPages()
{
    timer_.stop();
    ClearDocument();
}

QWidget *TPages::PageBox() const
{
    return box_;
}

void TPages::SetColor(const QColor &color)
{
    color_ = color;
    // The scrolling area paints its client with the base colour.
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::Base, color);
    viewport()->setPalette(pal);
    box_->update();
}

// ---- Scaling and scrolling ---------------------------------------------------------

int TPages::ScaleX(int a) const
{
    // Page units become pixels as a × screenPpi / LogX × zoom / 100: 2480 units at 300 dpi, 96 ppi
    // and 100 % give 794.
    return int(Round(a * double(ScreenPpi()) / LogX() * zoom_ / 100.0));
}

int TPages::ScaleY(int a) const
{
    return int(Round(a * double(ScreenPpi()) / LogY() * zoom_ / 100.0));
}

int TPages::ClientWidth() const
{
    return viewport()->width();
}

int TPages::ClientHeight() const
{
    return viewport()->height();
}

int TPages::HorzRange() const
{
    return box_->width();
}

int TPages::VertRange() const
{
    return box_->height();
}

int TPages::HorzPosition() const
{
    return horizontalScrollBar()->value();
}

void TPages::SetHorzPosition(int position)
{
    horizontalScrollBar()->setValue(position);
}

int TPages::VertPosition() const
{
    return verticalScrollBar()->value();
}

void TPages::SetVertPosition(int position)
{
    verticalScrollBar()->setValue(position);
}

// The box is the scaled page plus a border on each side. It is centred when smaller than the
// client area and shifted by the scroll values otherwise: a 600-pixel box in an 800-pixel client
// sits at 100.
void TPages::PositionPageBox()
{
    const int w = ScaleX(PageWidth()) + 2 * kBorder;
    const int h = ScaleY(PageHeight()) + 2 * kBorder;
    box_->resize(w, h);
    QScrollBar *hbar = horizontalScrollBar();
    QScrollBar *vbar = verticalScrollBar();
    hbar->setRange(0, std::max(0, w - ClientWidth()));
    vbar->setRange(0, std::max(0, h - ClientHeight()));
    hbar->setPageStep(std::max(1, ClientWidth()));
    vbar->setPageStep(std::max(1, ClientHeight()));
    // The bars may have come or gone and changed the client area.
    hbar->setRange(0, std::max(0, w - ClientWidth()));
    vbar->setRange(0, std::max(0, h - ClientHeight()));
    const int left = std::max((ClientWidth() - w) / 2, 0) - hbar->value();
    const int top = std::max((ClientHeight() - h) / 2, 0) - vbar->value();
    box_->move(left, top);
}

// Scrolling moves the box rather than the viewport's pixels.
void TPages::scrollContentsBy(int, int)
{
    PositionPageBox();
}

// Calls nest. Only the outermost pair turns updates off and on, and an unmatched ResumeRedraw is
// ignored.
void TPages::SuspendRedraw()
{
    if (suspended_++ == 0)
        setUpdatesEnabled(false);
}

void TPages::ResumeRedraw()
{
    if (suspended_ > 0 && --suspended_ == 0)
        setUpdatesEnabled(true);
}

// ---- Zoom ---------------------------------------------------------------------------------

void TPages::SetZoom(int value)
{
    if (!(value == -2 || value == -1 || (value >= 10 && value <= 200)))
        return;
    zoomStatus_ = value == -2 ? zsFit : value == -1 ? zsWidth : zsPercent;
    if (value == zoom_ || !testAttribute(Qt::WA_WState_Created))
        return;
    zoom_ = value;
    if (value < 0) {
        const int s = ScreenPpi();
        // With a client 20 wider than the border total, 800 pixels remain; a 2480-unit page at 300
        // dpi and 96 ppi gives 800 × 300 × 100 / 2480 / 96, truncated to 100.
        const int zx = int(Trunc(double(int64_t(ClientWidth() - 2 * kBorder) * LogX() * 100) / PageWidth() / s));
        const int zy = int(Trunc(double(int64_t(ClientHeight() - 2 * kBorder) * LogY() * 100) / PageHeight() / s));
        // Fit page takes the smaller fit, at least 10; fit width takes the width fit with no
        // bounds.
        zoom_ = value == -2 ? std::max(std::min(zx, zy), 10) : zx;
    }
    const int step = std::max(1, ScaleY(LineHeight()));
    horizontalScrollBar()->setSingleStep(step);
    verticalScrollBar()->setSingleStep(step);
    PositionPageBox();
    box_->update();
    if (OnZoomChanged)
        OnZoomChanged(zoom_, zoomStatus_);
}

// Zoom moves to the next multiple of 10: from 73, in gives 80 and out gives 60. At the limits the
// repeat timer is stopped instead. The point under the cursor, as a percentage of the page, keeps
// its place in the new scroll ranges.
void TPages::StepZoom(int x, int y, bool zoomIn)
{
    SuspendRedraw();
    const int before = zoom_;
    if (zoomIn) {
        if (zoom_ < 200)
            SetZoom(int(Round((zoom_ + 10) / 10.0)) * 10);
        else
            timer_.stop();
    } else {
        if (zoom_ > 20)
            SetZoom(int(Round((zoom_ - 10) / 10.0)) * 10);
        else
            timer_.stop();
    }
    // When the zoom did not change, the scroll positions are left as they were.
    if (zoom_ == before) {
        ResumeRedraw();
        return;
    }
    const int px = std::clamp((x - box_->x() - kBorder) * 100 / std::max(1, ScaleX(PageWidth())), 0, 100);
    const int py = std::clamp((y - box_->y() - kBorder) * 100 / std::max(1, ScaleY(PageHeight())), 0, 100);
    SetHorzPosition(px * (HorzRange() - ClientWidth()) / 100);
    SetVertPosition(py * (VertRange() - ClientHeight()) / 100);
    ResumeRedraw();
    viewport()->update();
    box_->update();
}

// Percent zoom only places the box again; the fit modes work out the zoom anew for the new client
// size.
void TPages::followWindowSize()
{
    switch (zoomStatus_) {
    case zsPercent: PositionPageBox(); break;
    case zsWidth: SetZoom(-1); break;
    case zsFit: SetZoom(-2); break;
    }
}

void TPages::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    followWindowSize();
}

void TPages::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    followWindowSize();
}

// ---- Pages --------------------------------------------------------------------------------

void TPages::SetPreviewPage(int page)
{
    // The page is clamped to 1 through PageCount, so 0 shows page 1 and 9 of 5 shows page 5; with
    // no pages nothing changes.
    page = std::max(std::min(page, PageCount()), 1);
    if (PageCount() == 0 || page == previewPage_)
        return;
    previewPage_ = page;
    box_->update();
    if (OnPreviewPageChanged)
        OnPreviewPageChanged();
}

void TPages::DocumentStarting()
{
    // The window repaints what is pending before the long work; input waits.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TPages::DocumentStarted()
{
    // The fit modes are applied again, since new metrics may have changed the page size.
    followWindowSize();
}

void TPages::DocumentFinished()
{
    // Page 0 means none, and paintBox then draws only the empty frame.
    previewPage_ = PageCount() > 0 ? 1 : 0;
    if (OnPreviewPageChanged)
        OnPreviewPageChanged();
    PositionPageBox();
    box_->update();
}

void TPages::paintBox(QPainter &p)
{
    const int w = box_->width(), h = box_->height();
    p.fillRect(box_->rect(), color_);
    const QRect frame(kBorder, kBorder, w - 2 * kBorder, h - 2 * kBorder);
    p.setPen(kFrameGrey);
    p.setBrush(Qt::white);
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    if (previewPage_ >= 1 && previewPage_ <= PageCount()) {
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.save();
        p.setClipRect(frame);
        // The recording is scaled from its own page size to the frame and clipped to it.
        StretchPicture(p, Page(previewPage_ - 1), PageSize(previewPage_ - 1), QRectF(frame));
        p.restore();
    }
    // Two strips, each 3 pixels wide, along the right and bottom edges, set 3 pixels in from the
    // corner, form the shadow.
    p.fillRect(QRect(QPoint(w - 10, 13), QPoint(w - 7 - 1, h - 7 - 1)), kFrameGrey);
    p.fillRect(QRect(QPoint(13, h - 10), QPoint(w - 7 - 1, h - 7 - 1)), kFrameGrey);
}

// ---- Mouse and keys ---------------------------------------------------------------------------

bool TPages::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == box_) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // The press is mapped into viewport coordinates, as presses elsewhere are, so pressAt
            // and StepZoom see one coordinate system.
            pressAt(mouse->button(), box_->mapTo(viewport(), mouse->position().toPoint()));
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            timer_.stop();
            return true;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void TPages::mousePressEvent(QMouseEvent *event)
{
    pressAt(event->button(), viewport()->mapFrom(this, event->position().toPoint()));
}

void TPages::mouseReleaseEvent(QMouseEvent *)
{
    timer_.stop();
}

// Without an OnMouseDown handler, the left button zooms in, any other button zooms out, and the
// step repeats while held. With a handler there is no zooming, and the handler gets the button and
// viewport coordinates.
void TPages::pressAt(Qt::MouseButton button, QPoint client)
{
    if (!OnMouseDown) {
        zoomIn_ = button == Qt::LeftButton;
        StepZoom(client.x(), client.y(), zoomIn_);
        timer_.start();
    }
    if (focusPolicy() != Qt::NoFocus && !hasFocus())
        setFocus(Qt::MouseFocusReason);
    if (OnMouseDown)
        OnMouseDown(button, client.x(), client.y());
}

void TPages::wheelEvent(QWheelEvent *event)
{
    // Any wheel movement counts as one arrow key, so a turn can also cross pages.
    const int delta = event->angleDelta().y();
    if (delta < 0)
        keyDown(Qt::Key_Down, Qt::NoModifier);
    else if (delta > 0)
        keyDown(Qt::Key_Up, Qt::NoModifier);
    event->accept();
}

// Updates are held while both the page and the scroll position change, so the two appear together.
void TPages::goToPage(int page, int vertPosition)
{
    SuspendRedraw();
    SetPreviewPage(page);
    SetVertPosition(vertPosition);
    ResumeRedraw();
    viewport()->update();
    box_->update();
}

void TPages::keyPressEvent(QKeyEvent *event)
{
    keyDown(event->key(), event->modifiers());
    event->accept();
}

// Arrows scroll one scaled line. When a vertical scroll does not move, the view goes to the top of
// the next page or the bottom of the previous one; the scroll bar clamps VertRange to its maximum.
// Page keys scroll a client height less one line, and Ctrl alone jumps to the last or first page.
void TPages::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const int step = ScaleY(LineHeight());
    // The keypad flag is masked off, so Ctrl with keypad keys still counts as Ctrl alone.
    const bool ctrlOnly = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
    const int before = VertPosition();
    switch (key) {
    case Qt::Key_Down:
        SetVertPosition(before + step);
        if (VertPosition() == before && PreviewPage() < PageCount())
            goToPage(PreviewPage() + 1, 0);
        break;
    case Qt::Key_Up:
        SetVertPosition(before - step);
        if (VertPosition() == before && PreviewPage() > 1)
            goToPage(PreviewPage() - 1, VertRange());
        break;
    case Qt::Key_Right:
        SetHorzPosition(HorzPosition() + std::max(step, 0));
        break;
    case Qt::Key_Left:
        SetHorzPosition(HorzPosition() - std::min(step, HorzRange()));
        break;
    case Qt::Key_PageDown:
        if (ctrlOnly && PreviewPage() < PageCount()) {
            goToPage(PageCount(), 0);
        } else {
            SetVertPosition(before + std::max(ClientHeight() - step, 0));
            if (VertPosition() == before && PreviewPage() < PageCount())
                goToPage(PreviewPage() + 1, 0);
        }
        break;
    case Qt::Key_PageUp:
        if (ctrlOnly && PreviewPage() > 1) {
            goToPage(1, 0);
        } else {
            SetVertPosition(before - std::max(ClientHeight() - step, 0));
            if (VertPosition() == before && PreviewPage() > 1)
                goToPage(PreviewPage() - 1, VertRange());
        }
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
        // Ctrl with plus, equals or minus zooms around the cursor, as a mouse press does.
        if (modifiers & Qt::ControlModifier) {
            const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
            StepZoom(at.x(), at.y(), key != Qt::Key_Minus);
        }
        break;
    default:
        break;
    }
}

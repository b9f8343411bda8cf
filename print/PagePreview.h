#pragma once
// The preview component: keeps the page document (the recorded drawing of every page), shows it
// with paging and zoom, and prints it. The page view is Qt's print preview widget, painted from
// the document at the printer's resolution; the thumbnail strip lists the pages beside it.

#include "print/RecordingCanvas.h"

#include <QListWidget>
#include <QPrinter>
#include <QWidget>

#include <memory>

class QGraphicsView;
class QPrintPreviewWidget;

namespace numerilo {

class TPagePreview : public QWidget {
    Q_OBJECT

public:
    explicit TPagePreview(QWidget* parent = nullptr);
    ~TPagePreview() override;

    // The page canvas the document is drawn on, between BeginUpdate and EndUpdate.
    IPageCanvas& Canvas() { return document_; }
    const TRecordingCanvas& Document() const { return document_; }
    TRecordingCanvas& Document() { return document_; }

    // Drawing on the canvas is shown after EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    // Empties the document; one empty page remains and is current.
    void ClearDocument();

    int PageCount() const { return document_.PageCount(); }
    int CurrentPage() const; // 1-based
    void GotoPage(int page); // kept within 1 to PageCount
    void NextPage();
    void PreviousPage();

    // Page width fills the view, rounded to a whole per cent; kept when the view is resized.
    void ZoomToWidth();
    // The whole page fits, rounded to a whole per cent; kept when the view is resized.
    void ZoomToPage();
    void SetZoomPercent(int percent);
    void ZoomIn();  // one step
    void ZoomOut(); // one step
    int ZoomPercent() const;

    QString JobTitle() const { return QString::fromStdString(document_.JobTitle()); }
    void SetJobTitle(const QString& title) { document_.SetJobTitle(title.toStdString()); }

    // Prints the pages from..to (1-based) as one print job on printer, which is set to the
    // document's paper and title, full sheet, one copy per job.
    void PrintRange(QPrinter& printer, int from, int to) const;
    void PrintAll(QPrinter& printer) const { PrintRange(printer, 1, PageCount()); }

    // Renders a page (1-based) as an image width pixels wide, for thumbnails.
    QImage PageImage(int page, int width) const;

    // The view's scene widget, where mouse presses land.
    QWidget* PageViewport() const;

signals:
    void PageChanged();
    void MouseDown(Qt::MouseButton button);
    void DocumentChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintRequested(QPrinter* printer);
    void PreviewChanged();
    void RoundZoom();
    void Refit();

    // A fitted zoom is fitted again whenever the view changes its size.
    enum class TFit { None, Width, Page };
    TFit fit_ = TFit::None;

    TRecordingCanvas document_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* view_ = nullptr;
    QGraphicsView* graphicsView_ = nullptr;
    int updateDepth_ = 0;
    int lastPage_ = 0;
};

// The thumbnail strip: one small picture per page with the caption "Seite #"; a click shows
// that page in the preview.
class TPageThumbnails : public QListWidget {
    Q_OBJECT

public:
    explicit TPageThumbnails(QWidget* parent = nullptr);
    void SetPreview(TPagePreview* preview);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Rebuild();
    void RenderIcons();
    void FollowPage();

    TPagePreview* preview_ = nullptr;
};

} // namespace numerilo

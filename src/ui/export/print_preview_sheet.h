#pragma once
// The preview in the print window: the paper as a silver sheet and, on it,
// the printable area, white in a grey frame, with the page drawn as it prints.

#include <QWidget>
#include <optional>

#include "ui/export/page_painter.h"

namespace kiv {

class PreviewPaper : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPaper(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class PreviewPage : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPage(QWidget* parent);
    // The page at this widget's pixels; none leaves the area blank.
    void showPage(std::optional<PrintedPage> page);
    const std::optional<PrintedPage>& shownPage() const { return page_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<PrintedPage> page_;
};

}  // namespace kiv

#pragma once
// The message window: a small stay-on-top window with one label, shown
// beside the active dialog, modelessly, modally or for one second. It is as
// large as its text needs, up to the screen: longer lines are broken, a text
// taller than the screen scrolls.

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>

#include "platform/ui.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QMouseEvent;
class QScrollArea;
class QTimer;

namespace kiv {

// The top-left corner of a message window of the given size.
QPoint MessageWindowPosition(const MessageRequest& request, QSize size, const QRect& mainFrame);

class InfoWindow : public QDialog {
    Q_OBJECT
public:
    explicit InfoWindow(QWidget* parent);

    // Fills, sizes, places and shows the window; a modal message returns when
    // the window is closed.
    void showRequest(const MessageRequest& request, const QRect& mainFrame);
    // Hides a modeless message; ends a modal one as cancelled.
    void hideMessage();
    // Runs once when the user closes the message now shown (Esc, the close
    // box, a copied number); a message shown in its place drops it.
    void whenClosed(std::function<void()> step);
    // The copy offer's caption and a shown hint in the language; the message
    // itself was composed in the language of its showing.
    void applyLanguage(int32_t language);

    QLabel* const messageLabel;
    // The numbers of the last measurement to copy, offered on a right click.
    QGroupBox* const copyChoices;
    int shownModally = 0;  // 1 while shown modally

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyFont(bool fixedPitch);
    // Fills the label, broken to fit the largest label area, and returns the
    // size of the area that shows it.
    QSize fitLabel(const QString& text, QSize largest);
    QRect screenArea() const;
    void fillCopyChoices();
    void copyChoice(int index);
    void forgetCopyChoices();
    void closedByUser();
    void belongToShowingWindow();
    bool joinModalWindow();
    void belongTo(const QWidget* owner);

    QButtonGroup* const choiceButtons_;
    std::function<void()> whenClosed_;
    // The window the message was shown beside, which has the keyboard back when
    // the user closes a modeless message.
    QPointer<QWidget> besideWindow_;

    QScrollArea* const scroller_;
    QTimer* const hideTimer_;
    const QFont designFont_;
};

}  // namespace kiv

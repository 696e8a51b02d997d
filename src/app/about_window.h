#pragma once
// The about window: the user's seconds of work with the program, counted on
// live, the maker's e-mail address and home page, and the news of the version.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "app/mail_window.h"

class QLabel;
class QPushButton;
class QTimer;

namespace kiv {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent);

    void applyLanguage(int32_t language);
    // All seconds of use up to now.
    std::function<int32_t()> secondsOfUse;
    // Hands the home page and the e-mail message to the desktop.
    UrlOpener openUrl;

    QLabel* counterLabel() const { return counter_; }
    QLabel* mailLabel() const { return mail_; }
    QLabel* homePageLabel() const { return homePage_; }
    QPushButton* newsButton() const { return news_; }
    QTimer* counterTimer() const { return timer_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMakerAddresses();
    void showCounter();
    void copyMailAddress();
    void writeMail();
    void openHomePage();
    void showNews();

    QLabel* counter_ = nullptr;
    QLabel* mail_ = nullptr;
    QLabel* homePage_ = nullptr;
    QPushButton* news_ = nullptr;
    QTimer* timer_ = nullptr;
    std::vector<std::pair<QLabel*, const char*>> texts_;  // the labels the language switch sets
};

}  // namespace kiv

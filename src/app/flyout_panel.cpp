/*
 * Builds one icon panel from its table row: a title, a grid of buttons and, where the row has one,
 * a subtitle. The constructor makes all widgets once and leaves the panel hidden. buttons_ runs
 * parallel to row_.icons, and both the language switch and the basic module's cut rely on that
 * shared index. The row is kept by reference, so it must outlive the panel.
 */
#include "app/flyout_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/display/icon_painter.h"

namespace kiv {

namespace {

constexpr int IconSide = 32;
constexpr int Margin = 3;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QToolButton* NewIconButton(const PanelIconRow& icon, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(Text(icon.name));
    button->setFixedSize(IconCellSize, IconCellSize);
    button->setIconSize(QSize(IconSide, IconSide));
    button->setAutoRaise(true);
    // A refused click on a disabled icon must not reach the panel, which would close.
    button->setAttribute(Qt::WA_NoMousePropagation);
    return button;
}

}  // namespace

FlyoutPanel::FlyoutPanel(const FlyoutPanelRow& row, QWidget* parent)
    : QFrame(parent), row_(row), title_(new QLabel(this)) {
    setObjectName(Text(row.name));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(Margin);
    layout->addWidget(title_);
    auto* grid = new QGridLayout;
    // The buttons are IconCellSize wide, so this gap sets neighbouring icons IconCellSpacing
    // apart.
    grid->setSpacing(IconCellSpacing - IconCellSize);
    layout->addLayout(grid);
    for (size_t i = 0; i < row.icons.size(); ++i) {
        const PanelIconRow& icon = row.icons[i];
        QToolButton* button = NewIconButton(icon, this);
        // Filled row by row: with 3 columns, icon 4 lands in row 1, column 1. The row's columns
        // must not be 0.
        grid->addWidget(button, static_cast<int>(i) / row.columns, static_cast<int>(i) % row.columns);
        // The signal carries a pointer into the row's own icons, not to a copy.
        connect(button, &QToolButton::clicked, this, [this, &icon] { emit iconClicked(&icon); });
        buttons_.push_back(button);
    }
    // The German text alone decides whether a subtitle exists.
    if (!row.germanSubtitle.empty()) {
        subtitle_ = new QLabel(this);
        layout->addWidget(subtitle_);
    }
    // The frame follows its layout, so a longer title or hidden buttons change its size by
    // themselves.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // language_ starts at -1, so this first call is not skipped and fills in the texts and
    // pictures.
    applyLanguage(1);
    hide();
}

QToolButton* FlyoutPanel::iconButton(std::string_view name) const {
    for (QToolButton* button : buttons_)
        if (button->objectName() == Text(name)) return button;
    return nullptr;
}

void FlyoutPanel::applyLanguage(int32_t language) {
    if (language == language_) return;
    language_ = language;
    const bool english = language == 0;
    title_->setText(Text(english ? row_.englishTitle : row_.germanTitle));
    if (subtitle_) subtitle_->setText(Text(english ? row_.englishSubtitle : row_.germanSubtitle));
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const PanelIconRow& icon = row_.icons[i];
        buttons_[i]->setIcon(PanelIcon(std::string(icon.name), english));
        buttons_[i]->setToolTip(Text(PanelIconHint(icon, language)));
    }
}

void FlyoutPanel::cutToBasicModule() {
    if (!CutInBasicModule(row_.panel)) return;
    // Hidden, not removed: buttons_ must keep matching row_.icons for the next language switch.
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (row_.icons[i].tag.number > BasicModuleLastTag) buttons_[i]->hide();
}

// The title label ignores presses, so they arrive here too. Every press is accepted, which keeps
// it from the parent widget.
void FlyoutPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) hide();
    event->accept();
}

}  // namespace kiv

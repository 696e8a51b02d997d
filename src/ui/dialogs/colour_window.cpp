/*
 * Mixes a colour from three bars and either applies it to the model or returns it to a caller.
 * Each bar movement runs follow(), which rewrites the labels, the preview and colour_, the value
 * that the rest of the window reads. The picker flag separates the two uses: while pickColour()
 * runs, OK only closes the window, copying from an object is not offered, and closing does not
 * redraw the scene. Otherwise OK refuses a background colour or applies the mix, and closing
 * regenerates the scene.
 */
#include "ui/dialogs/colour_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/colour_text.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "dialogs/colour_mixer.h"
#include "display/regenerate.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "platform/message_window.h"
#include "platform/ui.h"
#include "ui/dialogs/pick_label.h"
#include "ui/dialogs/window_text.h"

namespace kiv {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Design positions of red, green and blue.
constexpr std::array<int, 3> DesignChannels = {166, 192, 229};
constexpr std::array<const char*, 3> BarNames = {"SR", "SG", "SB"};
constexpr std::array<const char*, 3> DecimalNames = {"LR", "LG", "LB"};
constexpr std::array<const char*, 3> HexNames = {"LHR", "LHG", "LHB"};

QLabel* NamedLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Every language other than 1 counts as index 0.
int LanguageIndex() { return prefs().CurrentLanguage == 1 ? 1 : 0; }

// Compares totals of objects and text objects together: with 3 objects and 1 text, all 4 hidden,
// the result is false.
bool AnyObjectVisible() {
    const ModelState& m = model();
    return m.ObjectCount + m.TextObjectCount > m.HiddenObjectCount + m.HiddenTextObjectCount;
}

}  // namespace

ColourWindow::ColourWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFfarbe"));
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int c = 0; c < 3; ++c) {
        bars_[c] = new QScrollBar(Qt::Vertical, this);
        bars_[c]->setObjectName(QString::fromLatin1(BarNames[c]));
        bars_[c]->setRange(0, 255);
        bars_[c]->setPageStep(5);
        // The value is set before the signal is connected, because follow() reads all three bars
        // and writes to labels that do not exist yet at this point.
        bars_[c]->setValue(DesignChannels[c]);
        bars_[c]->setMinimumHeight(120);
        decimals_[c] = NamedLabel(this, DecimalNames[c]);
        hexes_[c] = NamedLabel(this, HexNames[c]);
        grid->addWidget(bars_[c], 0, c, Qt::AlignHCenter);
        grid->addWidget(decimals_[c], 1, c, Qt::AlignHCenter);
        grid->addWidget(hexes_[c], 2, c, Qt::AlignHCenter);
        connect(bars_[c], &QScrollBar::valueChanged, this, [this] { follow(); });
    }
    column->addLayout(grid);
    value_ = NamedLabel(this, "LF");
    decimal_ = NamedLabel(this, "LD");
    preview_ = NamedLabel(this, "F");
    MarkWithoutOwnText(*preview_);
    preview_->setMinimumSize(80, 30);
    // Without this the label would not fill itself with the Window colour that follow() puts into
    // its palette.
    preview_->setAutoFillBackground(true);
    column->addWidget(value_);
    column->addWidget(decimal_);
    column->addWidget(preview_);
    copy_ = NewPickLabel(QStringLiteral("LFkop"), this);
    column->addWidget(copy_);
    auto* row = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("BOK"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("Babbr"));
    row->addWidget(ok_);
    row->addWidget(cancel_);
    column->addLayout(row);
    connect(ok_, &QPushButton::clicked, this, [this] { confirm(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
    connect(copy_, &QPushButton::clicked, this, [this] { runCommand([this] { copyObjectColour(); }); });
    // The first run fills the labels and colour_ from the design positions, as no signal has
    // reached follow() so far. The captions come next, once the buttons they belong to exist.
    follow();
    applyLanguage(prefs().CurrentLanguage);
}

void ColourWindow::applyLanguage(int32_t language) {
    const int i = language == 1 ? 1 : 0;
    setWindowTitle(QString::fromUtf8(ColourCaption[i]));
    copy_->setText(QString::fromUtf8(CopyColourCaption[i]));
    cancel_->setText(language == 1 ? QStringLiteral("abbrechen") : QStringLiteral("cancel"));
}

void ColourWindow::setColour(int32_t rgb) {
    int red = 0, green = 0, blue = 0;
    SplitRgb(rgb, red, green, blue);
    bars_[0]->setValue(red);
    bars_[1]->setValue(green);
    bars_[2]->setValue(blue);
    // A bar already at its value sends no signal, so this call makes sure that labels and colour_
    // match even when nothing moved.
    follow();
}

std::optional<int32_t> ColourWindow::pickColour(int32_t start) {
    // The flag must be set before exec() and cleared after it, because showEvent(), confirm() and
    // done() all read it while the dialog runs.
    picker = true;
    setColour(start);
    const bool ok = exec() == QDialog::Accepted;
    picker = false;
    if (!ok) return std::nullopt;
    return colour_;
}

void ColourWindow::follow() {
    const int red = bars_[0]->value(), green = bars_[1]->value(), blue = bars_[2]->value();
    const MixLabels labels = LabelsOfMix(red, green, blue);
    const std::array<const std::string*, 3> decimals = {&labels.red, &labels.green, &labels.blue};
    const std::array<const std::string*, 3> hexes = {&labels.redHex, &labels.greenHex, &labels.blueHex};
    for (int c = 0; c < 3; ++c) {
        decimals_[c]->setText(Text(*decimals[c]));
        hexes_[c]->setText(Text(*hexes[c]));
    }
    value_->setText(Text(labels.value));
    decimal_->setText(Text(labels.decimal));
    // The mix is stored unchecked; whether it is a background colour is tested only in confirm().
    colour_ = MixColour(red, green, blue);
    QPalette palette = preview_->palette();
    palette.setColor(QPalette::Window, QColor(red, green, blue));
    preview_->setPalette(palette);
}

void ColourWindow::showEvent(QShowEvent* event) {
    // Visibility is settled before adjustSize(), so that a hidden copy label takes up no room.
    copy_->setVisible(AnyObjectVisible() && !picker);
    adjustSize();
    QDialog::showEvent(event);
}

void ColourWindow::confirm() {
    // A picked colour goes back to the caller as it is, without the background test and without
    // changing the model.
    if (picker) {
        accept();
        return;
    }
    // Objects in a background colour would vanish; the mix is refused, never
    // swapped for an older one.
    if (IsBackgroundColour(colour_)) {
        ShowMessageNear(BackgroundColourRefused[LanguageIndex()], x() + width() + 15, y());
        return;
    }
    ApplyMixedColour(colour_);
    // The callback is optional and runs after the colour has been applied, while the window is
    // still open.
    if (colourApplied) colourApplied(colour_);
    accept();
    // accept() leads through done(), which regenerates the scene, so the status text is written
    // after that and describes the finished state.
    SetStatusText(ModelStatusText());
}

// Lets the user pick an object and moves the bars to its colour. Nothing is applied to the model
// until OK is pressed.
void ColourWindow::copyObjectColour() {
    if (!AnyObjectVisible()) return;
    // The window is hidden while picking and comes back only after an object was picked; on Esc it
    // stays hidden and the bars keep their positions.
    hide();
    BeginPickMode();
    const int i = LanguageIndex();
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    for (;;) {
        PickObject(false, std::string(CopyColourPrompt[i]) + CurrentText(PromptTexts[5]) + CurrentText(PromptTexts[9]),
                   object, ok, key);
        // A pick that hits nothing asks again. The loop has this one way out, so EndPickMode()
        // follows every BeginPickMode().
        if (key == PickEscKey || (ok && object)) break;
    }
    EndPickMode();
    if (key == PickEscKey || !object) {
        SetStatusText(ModelStatusText());
        return;
    }
    show();
    activateWindow();
    setColour(ColourFromText(object->colourName));
}

// Both accept() and reject() end here, so a refusal message still showing is removed, and outside
// picker use the scene is regenerated after a cancel too.
void ColourWindow::done(int result) {
    HideMessageWindow();
    QDialog::done(result);
    if (!picker) RegenerateScene(nullptr);
}

}  // namespace kiv

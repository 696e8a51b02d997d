#pragma once
// The texts of the status line and of the prompts of interactive commands, the
// window texts of the message window and the yes/no question, the key codes
// compared with LastKey, and the plain wait of a command.

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace kiv {

// One text in both languages, indexed by CurrentLanguage: 0 English, 1 German.
using TextPair = std::array<std::string_view, 2>;

// The text of the pair in the current language.
std::string CurrentText(const TextPair& pair);

inline constexpr std::array<TextPair, 22> PromptTexts = {{
    {" select 1.POINT", " wähle 1.PUNKT"},
    {" select 2.POINT", " wähle 2.PUNKT"},
    {" select 3.POINT", " wähle 3.PUNKT"},
    {"select LINE SEGMENT or 1.POINT", "wähle STRECKE oder 1.PUNKT"},
    {", select line or 1.point...", ", wähle Strecke oder 1.Punkt..."},
    {" select PLANE", " wähle EBENE"},
    {" select OBJECT", " wähle OBJEKT"},
    {" all <enter>, select some objects <enter>, cancel <esc>",
     " alle <enter>, einzelne wählen <enter>, abbrechen <esc>"},
    {" select some objects <enter>, cancel <esc>", " einzelne wählen <enter>, abbrechen <esc>"},
    {" select object(s) <enter>, cancel <esc>", " wähle Objekt(e) <enter>, Abbrechen <esc>"},
    {", cancel <esc>", ", abbrechen <esc>"},
    {"already exists. Overwrite?", "gibt es schon. Überschreiben?"},
    {" ,select text object, cancel with <esc>", " ,wähle Textobjekt, abbrechen mit <esc>"},
    {" all <enter>, select some text objects <enter>, cancel <esc>",
     " alle <enter>, einzelne wählen <enter>, abbrechen <esc>"},
    {"fade out text object(s)", "Textobjekt(e) ausblenden"},
    {"delete text object(s):", "Textobjekt(e) löschen:"},
    {"text object", "Textobjekt"},
    {"modify text object", "Textobjekt ändern"},
    {"move parallel to LINE: select LINE or 1.POINT of the LINE",
     "verschieben parallel zu Gerade: wähle GERADE oder 1.PUNKT der GERADEN"},
    {" solutions", " Lösungen"},
    {" solution", " Lösung"},
    {" Data computing...", " Daten werden berechnet..."},
}};

inline constexpr std::array<TextPair, 6> StatusTexts = {{
    {" object", " Objekt"},
    {" objects", " Objekte"},
    {" faded out)", " ausgeblendet)"},
    {",...active Layer: ", ",...aktive Gruppe: "},
    {"Open a project or generate an object by menu 2(3)D-Primitives",
     "Öffne ein Projekt oder erzeuge ein Objekt mit 2(3)D-Objekte"},
    {", active layer: ", ", aktive Gruppe: "},
}};

// Captions, hint and buttons of the message window and of the yes/no question.
enum MessageWindowTextRow {
    InfoCaptionText,
    InfoHintText,
    ConfirmCaptionText,
    YesButtonText,
    NoButtonText,
    CancelButtonText
};
inline constexpr std::array<TextPair, 6> MessageWindowTexts = {{
    {"Info", "Info"},
    {"right mouse button -> clipboard", "rechte Maustaste -> Zwischenablage"},
    {"Confirmation", "Bestätigung"},
    {"&Yes", "&Ja"},
    {"&No", "&Nein"},
    {"&Cancel", "&Abbrechen"},
}};

inline constexpr int EscKey = 27;
inline constexpr int EnterKey = 13;

// The summary of the model shown while no command runs: visible objects, faded
// ones, the active user system and the active group.
std::string ModelStatusText();
// The invitation shown while the model is empty.
std::string NoObjectsStatusText();

// How long WaitSeconds waits: a hundredth more than the seconds, none below zero.
std::chrono::milliseconds WaitTime(int seconds);
// Returns once more than the seconds have passed; always true.
bool WaitSeconds(int seconds);

}  // namespace kiv

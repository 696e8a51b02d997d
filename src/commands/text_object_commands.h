#pragma once
// The commands of the text-object menu and pop-up: fade out, delete, and show
// all again. From the pop-up they act on the text the pop-up was opened on;
// from the menu the user picks texts, Enter alone meaning all of them.

namespace kiv {

// allTexts: every visible text object, even when opened on one.
void FadeOutTextObjectsCommand(bool allTexts);
void DeleteTextObjectsCommand();
// fromPopup: only when the pop-up was opened on a text object.
void ShowAllTextObjectsCommand(bool fromPopup);

}  // namespace kiv

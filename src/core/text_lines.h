#pragma once
// Text-line lists: the protocol, the object's definition lines, the recent
// projects and the names of temporary object texts. The list contract of
// list.h applies (Append, InsertAfter, Next, At, Length, IndexOf, Unlink, FreeList).

#include <string>

#include "core/list.h"

namespace kiv {

// A new line with the text, appended to the list.
Texte* AppendTextLine(const std::string& text, Texte*& head, Texte*& tail);
// A new line with the text after `after` (the tail moves when `after` is the tail).
Texte* InsertTextLineAfter(const std::string& text, Texte* after, Texte*& tail);
// A new line before `before`; into an empty list the line is appended. When
// `before` is not in the list nothing is made and the result is nil.
Texte* InsertTextLineBefore(const std::string& text, Texte* before, Texte*& head, Texte*& tail);
void CopyTextLineList(const Texte* first, const Texte* last, Texte*& newFirst, Texte*& newLast);
// The first line containing the text, compared in lower case; nil when none.
Texte* FindTextLineContaining(const std::string& text, ListEnds<Texte> lines);
// The first line after the header that is a translation, rotation or mirror line.
Texte* FindTransformationLine(ListEnds<Texte> lines);
// Remembers a temporary object-text name unless a line already holds it.
void RememberTempObjectFile(const std::string& name);

}  // namespace kiv

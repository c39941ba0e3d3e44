#pragma once

// Noun-group cuts shared by the passes that repair groups after they are built: a group's start moved
// over the words before it, and a group cut in two after or before a word. Each keeps the word list's
// invariants (words outside a group's new span leave it; a group reached over is cut or deleted) and
// holds no group pointer across the group list's reordering.

#include "engine/engine_codes.h"

namespace wf {

class TExpressionEn;
class TBaseExprGroup;

namespace english {

// The real noun group of word i, or null.
TBaseExprGroup* NounGroupAt(TExpressionEn& s, int i);

// The noun group of word groupWord starts at word start. Moving back, groups lying wholly between start
// and the old first word are deleted and a group reaching over start ends before it; moving forward,
// the dropped words leave the group. A group that loses its head takes its last word as head.
// False when groupWord is in no noun group or start is no word.
bool MoveGroupStart(TExpressionEn& s, int groupWord, int start);

// The noun group of word groupWord ends at word last (not before its first word): the dropped words leave
// it, and a group that loses its head takes its new last word as head. False when nothing changed.
bool MoveGroupEnd(TExpressionEn& s, int groupWord, int last);

// Split after: the group of word a ends at b (b its head, with a reset of number and gender when
// resetHead is set), and the rest of it from c on (c alone when c lies after the old group) becomes a new
// group of kind 0 whose head is the old head when it falls in it, else its last word. Answers the new
// group's first word, -1 when a is in no noun group.
int SplitGroupAfter(TExpressionEn& s, int a, int b, int c, bool resetHead);

// Split before: the group of word a starts at a and takes the kind; its former words from c to a-1
// become a new group of kind 0 with head a-1 (no reset); words before c leave both. Answers the new
// group's first word, -1 when a is in no noun group or c is not before a.
int SplitGroupBefore(TExpressionEn& s, int a, TGroupKind kind, int c);

} // namespace english

} // namespace wf

#pragma once

// TPass: one pass of a sentence's analysis or of its target rules, as the tables that order them hold it:
// its number in its table (from 1), its name, the source file that holds it (from engine/, such as
// "english/tokens/homographs.cpp") and what runs it. The English and German analysis steps, the German
// analysis's rules for an English target and the target rules are tables of this one type; the step trace
// writes the file beside the name, so that "which pass, which file" needs no search.

#include <QStringView>

namespace wf {

template <class TRun>
struct TPass {
    int Number = 0;
    QStringView Name;
    QStringView File;
    TRun Run{};
};

} // namespace wf

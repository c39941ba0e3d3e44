#pragma once

// What the translation worker writes for one sentence, and the writer that puts it into the target
// window. The worker reads the engine's sentence on its own thread and turns it into a TSentenceOutput:
// plain pieces (the texts between and around the words, written with the source's formatting), output
// pieces (the renderings), the formatting runs to switch to, and the word links of the tracking lists.
// The writer then applies the whole sentence in one call on the main thread, so the window never sees
// an engine object and a sentence costs one hand-over between the threads, not one per word.

#include "foundation/settings/trans_options.h"
#include "foundation/tracking/track_window.h"
#include "platform/rich_text_document.h"

#include <QList>
#include <QString>

class QTextDocument;

namespace wf {

class RichTextView;
class TRETextFormat;

struct TOutputPiece {
    enum Kind : quint8 {
        // Switches the typing format to run FormatIndex of the captured paragraph format.
        FormatRun,
        // Text written as it stands, after the source formatting (run FormatIndex; -1 none).
        Plain,
        // A rendering, converted from the dictionaries' spelling into the script of Language, written in
        // the format the texts before it left.
        Output,
        // A rendering written unchanged (a word the engine keeps as its source text).
        Verbatim,
    };
    // The colour an output piece is written in besides the formatting before it.
    enum Highlight : quint8 { NoHighlight, Polysemantic, NotTranslated };
    Kind PieceKind = Plain;
    QString Text;
    qint32 FormatIndex = -1;
    quint8 Language = 0;
    Highlight Colour = NoHighlight;
};

// A word of the source window to mark as missing from the dictionaries, or to unmark when an earlier
// run marked it and it is known now.
struct TWordMark {
    qint32 Start = 0;
    qint32 End = 0;
    bool Mark = true;
};

// One top-level sentence with the sentences nested under its words.
struct TSentenceOutput {
    QList<TOutputPiece> Pieces;
    // Source link positions are relative to the sentence's start in the source window, target link
    // positions to its start in the target window (the written length when each was made).
    QList<TTrackWord> SourceLinks;
    QList<TTrackWord> TargetLinks;
    // The sentence in the source window; -1 and -1 when the source is not the tab's upper window.
    qint32 SourceStart = -1;
    qint32 SourceEnd = -1;
    // The characters written for the sentence (the sum of the pieces' lengths).
    qint32 WrittenLength = 0;
    // The sentence's translation as written (the archive keeps it); empty for a translation taken from
    // the archive.
    QString TargetText;
    // The words of the sentence to mark or unmark in the source window, in order.
    QList<TWordMark> Marks;
};

// Appends sentences to the target window (main thread). The paragraph format is the worker's capture
// of the current source paragraph; the settings are the run's snapshot.
// Marks and unmarks the words of the source window (main thread): a word missing from the dictionaries
// takes FontUnknown's colour (and style, when it has one) with the run's marking property; a word an
// earlier run marked goes back to the source's default colour (and style). A word the user coloured is
// never taken for a marking.
void ApplyWordMarks(RichTextView& source, const QList<TWordMark>& marks, const TTransOptions& settings);
// Whether a format carries the run's marking of a word missing from the dictionaries (a colour the user
// gave a word is no marking, whatever its value).
bool IsUnknownWordHighlight(const RichTextCharFormat& format, const TTransOptions& settings);
// The ranges of the run's markings between start and end of the document, as unmarks.
QList<TWordMark> RunMarksIn(const QTextDocument& document, int start, int end);
// Removes the run's markings between start and end (those an earlier run left, in whichever direction),
// putting the default colour (and style, when FontUnknown has one) back; the selection stays.
void ClearRunMarks(RichTextView& source, const QTextDocument& document, int start, int end,
                   const TTransOptions& settings);

class TTargetWriter {
public:
    TTargetWriter(RichTextView& target, const TRETextFormat& paragraphFormat, const TTransOptions& settings);

    // Writes the sentence at the end of the target and gives where it starts and ends there. With a
    // replace range (start >= 0) the sentence takes the place of that range instead.
    void Write(const TSentenceOutput& sentence, qint32& targetStart, qint32& targetEnd, qint32 replaceStart = -1,
               qint32 replaceEnd = -1);
    // Appends one paragraph end (an empty line when the last paragraph is empty).
    void AppendLineBreak();

    // The source formatting a plain write applies: run index of the paragraph format, -1 none.
    void ApplySourceFormat(int formatIndex);

private:
    void toEnd();
    void insert(const QString& text);
    // Whether a format carries the colour (and, when the font has one, the style) of FontUnknown.
    bool isUnknownHighlight(const RichTextCharFormat& format) const;
    void resetUnknownHighlight();
    // Gives the typing format the colour (and the style, when the font has one) of the highlight.
    void applyHighlight(TOutputPiece::Highlight highlight);

    RichTextView& m_target;
    const TRETextFormat& m_format;
    const TTransOptions& m_settings;
};

} // namespace wf

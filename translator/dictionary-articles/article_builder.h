#pragma once

// The pieces of a dictionary article as styled runs, before they reach a view: the text of each piece with
// its style (0-18, the looks AppendStyledEntryText gives), the small flag and the language it is written
// in, the blanks written with the attributes of the piece before, the paragraph ends and the paragraph
// indents. The builder counts document positions as the article view will have them once the runs are
// appended at its end (a paragraph end counts one, a combining mark counts one, text in the internal
// spelling counts as converted to its script), and records every hidden piece (style 6) as a pair of
// positions.
//
// QtCore only: the article can be built, measured and tested without a window; the dictionary window
// appends the runs to its view with AppendArticleRuns.

#include <QList>
#include <QPair>
#include <QString>

namespace wf {

inline constexpr int ArticleHiddenStyle = 6;

enum class TArticleRunKind {
    Text,         // a piece in its style (AppendStyledEntryText)
    Blank,        // blanks with the attributes of the piece before
    ParagraphEnd, // a new line
    Indent,       // the indents of the paragraph at the caret
};

struct TArticleRun {
    TArticleRunKind Kind = TArticleRunKind::Text;
    QString Text;  // Text: as written (internal spelling of its language); Blank: the blanks
    int Style = 5; // Blank: the style of the piece it continues
    bool Small = false;
    int Language = 0;
    int FirstLineIndentPoints = 0; // Indent: the first line's indent from the paragraph's left edge
    int LeftIndentPoints = 0;      // Indent: the indent of the paragraph (its wrapped lines)
    int Start = 0;                 // document position of the run
    int Length = 0;                // characters it adds to the document
};

// The characters a piece adds to the article view: the text converted from the internal spelling to the
// language's script, a "^" of style 15 as the small raised "i", a "^" of style 17 and a Russian "´" as
// their combining marks; style 13 as it stands.
QString StyledEntryDisplayText(const QString& text, int style, int language);

class TArticleBuilder {
public:
    // start: the document position at which the runs will be appended (the view's length).
    explicit TArticleBuilder(int start = 0) : m_start(start), m_position(start) {}

    // The flag every piece is written with unless one is given (off at first).
    void SetSmall(bool small) { m_small = small; }
    bool IsSmall() const { return m_small; }

    // A piece in a style; nothing for an empty text. A piece in style 6 is recorded as a hidden range
    // unless a hidden group is open.
    void Write(const QString& text, int style, int language);
    void Write(const QString& text, int style, int language, bool small);
    // Blanks with the attributes of the piece before.
    void WriteBlank(const QString& blanks = QStringLiteral(" "));
    void NewLine();
    // Indents of the paragraph at the caret, in points.
    void SetIndents(int firstLinePoints, int leftPoints);
    // Several pieces recorded as one hidden range.
    void BeginHiddenGroup();
    void EndHiddenGroup();

    int Start() const { return m_start; }
    int Position() const { return m_position; }
    const QList<TArticleRun>& Runs() const { return m_runs; }
    const QList<QPair<int, int>>& HiddenRanges() const { return m_hidden; }
    // The text the runs give in the view (paragraph ends as "\r").
    QString Text() const;
    // The same without the hidden ranges (what copying the article gives).
    QString VisibleText() const;
    bool IsEmpty() const { return m_runs.isEmpty(); }

private:
    void append(TArticleRun run, const QString& display);

    bool m_small = false;
    int m_start = 0;
    int m_position = 0;
    int m_groupStart = -1;
    int m_lastStyle = 5;
    bool m_lastSmall = false;
    int m_lastLanguage = 0;
    QList<TArticleRun> m_runs;
    QList<QPair<int, int>> m_hidden;
    QString m_text;
};

} // namespace wf

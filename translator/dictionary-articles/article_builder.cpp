/*
 * Collects the pieces of an article as runs and keeps beside them one string of what the view will
 * show. Write, WriteBlank, NewLine and SetIndents all end in append, which gives a run its place
 * and moves the position on. StyledEntryDisplayText decides how a piece looks and therefore how
 * many positions it takes. Hidden ranges are gathered next to the runs, and VisibleText cuts them
 * out of the stored string.
 */
#include "translator/dictionary-articles/article_builder.h"

#include "foundation/encodings/text_formats.h"
#include "foundation/language/language_table.h"

#include <QStringList>

#include <algorithm>

namespace wf {

namespace {

constexpr int FormatScript = 0;
constexpr int FormatInternal = 9;

QString converted(const QString& text, int language) {
    return text.isEmpty() ? text : ConvertTextFormat(text, language, FormatInternal, FormatScript);
}

// Each piece between the marks converted, each mark as the replacement.
QString joinConverted(const QString& text, QChar mark, const QString& replacement, int language) {
    // Empty pieces are kept, so a mark at the start, at the end or beside another mark still
    // yields its replacement: ^a splits into an empty piece and a.
    const QStringList pieces = text.split(mark);
    QString result;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) result += replacement;
        result += converted(pieces[i], language);
    }
    return result;
}

} // namespace

QString StyledEntryDisplayText(const QString& text, int style, int language) {
    if (text.isEmpty()) return text;
    if (style == 13) return text;
    if (style == 15) return joinConverted(text, u'^', QStringLiteral("i"), language);
    if (style == 16) return converted(text, language);
    if (style == 17 && text.contains(u'^'))
        return joinConverted(text, u'^', QString(QChar(0x0302)), language);
    if (language == LanguageRussian && text.contains(QChar(0x00B4)))
        return joinConverted(text, QChar(0x00B4), QString(QChar(0x0301)), language);
    return converted(text, language);
}

void TArticleBuilder::append(TArticleRun run, const QString& display) {
    // m_position minus m_start stays equal to the length of m_text; VisibleText relies on this to
    // turn positions into indexes.
    run.Start = m_position;
    run.Length = int(display.size());
    m_position += run.Length;
    m_text += display;
    m_runs.append(std::move(run));
}

void TArticleBuilder::Write(const QString& text, int style, int language) {
    Write(text, style, language, m_small);
}

void TArticleBuilder::Write(const QString& text, int style, int language, bool small) {
    if (text.isEmpty()) return;
    TArticleRun run;
    run.Kind = TArticleRunKind::Text;
    run.Text = text;
    run.Style = style;
    run.Small = small;
    run.Language = language;
    const int before = m_position;
    append(std::move(run), StyledEntryDisplayText(text, style, language));
    // Remembered for the blanks and paragraph ends that follow. An empty text has returned above,
    // so it leaves the earlier attributes in force.
    m_lastStyle = style;
    m_lastSmall = small;
    m_lastLanguage = language;
    if (style == ArticleHiddenStyle && m_groupStart < 0) m_hidden.append({before, m_position});
}

void TArticleBuilder::WriteBlank(const QString& blanks) {
    if (blanks.isEmpty()) return;
    TArticleRun run;
    run.Kind = TArticleRunKind::Blank;
    run.Text = blanks;
    run.Style = m_lastStyle;
    run.Small = m_lastSmall;
    run.Language = m_lastLanguage;
    append(std::move(run), blanks);
}

void TArticleBuilder::NewLine() {
    TArticleRun run;
    run.Kind = TArticleRunKind::ParagraphEnd;
    run.Text = QStringLiteral("\r");
    run.Style = m_lastStyle;
    run.Small = m_lastSmall;
    // Copied first, because the run is moved away in the same call that needs its text.
    const QString display = run.Text;
    append(std::move(run), display);
}

void TArticleBuilder::SetIndents(int firstLinePoints, int leftPoints) {
    TArticleRun run;
    run.Kind = TArticleRunKind::Indent;
    run.Style = m_lastStyle;
    run.FirstLineIndentPoints = firstLinePoints;
    run.LeftIndentPoints = leftPoints;
    append(std::move(run), QString());
}

void TArticleBuilder::BeginHiddenGroup() {
    if (m_groupStart < 0) m_groupStart = m_position;
}

void TArticleBuilder::EndHiddenGroup() {
    if (m_groupStart < 0) return;
    // A group in which nothing was written leaves no range.
    if (m_position > m_groupStart) m_hidden.append({m_groupStart, m_position});
    m_groupStart = -1;
}

QString TArticleBuilder::Text() const {
    return m_text;
}

QString TArticleBuilder::VisibleText() const {
    QString result;
    int at = m_start;
    QList<QPair<int, int>> ranges = m_hidden;
    std::sort(ranges.begin(), ranges.end());
    for (const auto& [start, end] : ranges) {
        // Ranges hold document positions, m_text starts at index 0. With m_start 10, the text
        // abcdef and the range 12 to 14, ab is copied here and ef after the loop.
        if (start > at) result += m_text.mid(at - m_start, start - at);
        // The larger value wins, so overlapping ranges cannot move the copying point back.
        at = std::max(at, end);
    }
    if (at < m_position) result += m_text.mid(at - m_start);
    return result;
}

} // namespace wf

#pragma once

// A small model of formatted text, independent of any widget: paragraphs made of runs of equally
// formatted characters. The RTF reader fills it, the RTF writer saves it, and the text-view adapter
// moves it in and out of a text widget.
//
// Inside a run, "\n" is a line break within the paragraph and "\t" a tab; paragraph ends are not stored
// as characters (each paragraph but the last ends with one).

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace wf {

// Character set numbers as fonts carry them.
inline constexpr int CharsetAnsi = 0;
inline constexpr int CharsetDefault = 1;
inline constexpr int CharsetSymbol = 2;
inline constexpr int CharsetEastEurope = 238;
inline constexpr int CharsetRussian = 204;

struct RichTextCharFormat {
    QString fontName;          // empty: the view's default font
    int charset = CharsetAnsi; // character set of the font
    int halfPoints = 0;        // size in half points; 0: the default size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool isProtected = false;
    std::optional<quint32> colour; // 0xRRGGBB; none: the automatic colour
    int raiseTwips = 0;            // above (positive) or below (negative) the base line
    // The translation run's own marking of a word missing from the dictionaries (its colour and style
    // are those of the marking font); never written to a file.
    bool runMark = false;

    bool operator==(const RichTextCharFormat&) const = default;
};

enum class RichTextAlignment : std::uint8_t { Left, Right, Centre, Justify };

struct RichTextParagraphFormat {
    RichTextAlignment alignment = RichTextAlignment::Left;
    int leftIndentTwips = 0;
    bool bullet = false;
    // The first line's indent relative to the left indent (negative: a hanging indent).
    int firstLineIndentTwips = 0;

    bool operator==(const RichTextParagraphFormat&) const = default;
};

struct RichTextRun {
    QString text;
    RichTextCharFormat format;

    bool operator==(const RichTextRun&) const = default;
};

struct RichTextParagraph {
    RichTextParagraphFormat format;
    QList<RichTextRun> runs;

    bool operator==(const RichTextParagraph&) const = default;
    QString text() const;
};

class RichTextDocument {
public:
    // A document always has at least one (possibly empty) paragraph.
    RichTextDocument() : m_paragraphs(1) {}

    static RichTextDocument fromPlainText(const QString& text, const RichTextCharFormat& format = {});

    const QList<RichTextParagraph>& paragraphs() const { return m_paragraphs; }
    QList<RichTextParagraph>& paragraphs() { return m_paragraphs; }

    // Appends text in the format to the last paragraph, joining it to the last run when the formats match.
    void append(const QString& text, const RichTextCharFormat& format);
    // Starts a new paragraph in the format.
    void newParagraph(const RichTextParagraphFormat& format);

    // The text with "\r" for each paragraph end and "\n" for each line break.
    QString plainText() const;
    // Characters including one per paragraph end.
    qsizetype length() const;

    // Empty paragraphs keep their formats; adjacent runs of one format are joined.
    bool operator==(const RichTextDocument&) const = default;

private:
    QList<RichTextParagraph> m_paragraphs;
};

} // namespace wf

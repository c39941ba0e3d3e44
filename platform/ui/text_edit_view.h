#pragma once

// The rich-text view over a QTextEdit. The widget is not owned and must outlive the view.
//
// Qt keeps neither a raise in twips nor a character set in its character formats: both travel as user
// properties of the format (the raise is also shown as superscript or subscript). Indents are kept in
// pixels by Qt and converted at 15 twips a pixel.

#include "platform/rich_text_view.h"

#include <QTextCharFormat>

class QTextEdit;

namespace wf {

inline constexpr int RaiseTwipsProperty = QTextFormat::UserProperty + 1;
inline constexpr int CharsetProperty = QTextFormat::UserProperty + 2;
inline constexpr int ProtectedProperty = QTextFormat::UserProperty + 3;
// The translation run's marking of a word (RichTextCharFormat::runMark): it tells the run's colour from
// the same colour the user gave a word.
inline constexpr int RunMarkProperty = QTextFormat::UserProperty + 4;

QTextCharFormat ToQtCharFormat(const RichTextCharFormat& format);
RichTextCharFormat FromQtCharFormat(const QTextCharFormat& format);

class TextEditView : public RichTextView {
public:
    explicit TextEditView(QTextEdit* edit);

    QTextEdit* widget() const { return m_edit; }

    int length() const override;
    QString text() const override;
    QString textRange(int start, int count) const override;
    void setText(const QString& text) override;
    RichTextDocument document() const override;
    void setDocument(const RichTextDocument& document) override;
    int selectionStart() const override;
    int selectionLength() const override;
    void setSelection(int start, int length) override;
    QString selectedText() const override;
    void replaceSelection(const QString& text) override;
    RichTextCharFormat formatAt(int position) const override;
    RichTextCharFormat currentFormat() const override;
    void setCurrentFormat(const RichTextCharFormat& format) override;
    void mergeCurrentFormat(const RichTextCharFormat& format, int parts) override;
    RichTextCharFormat defaultFormat() const override;
    void setDefaultFormat(const RichTextCharFormat& format) override;
    RichTextParagraphFormat paragraphFormat() const override;
    void setParagraphFormat(const RichTextParagraphFormat& format) override;
    bool isReadOnly() const override;
    void setReadOnly(bool readOnly) override;
    bool isPlainTextMode() const override;
    void setPlainTextMode(bool plain) override;
    int positionAt(int x, int y) const override;
    void beginUpdate() override;
    void endUpdate() override;
    quint32 backgroundColour() const override;
    int find(const QString& text, int start, int length, bool matchCase, bool wholeWord) const override;

protected:
    // The format mergeCurrentFormat merges into the typing format (or the selection's formats).
    QTextCharFormat mergeModifier(const RichTextCharFormat& format, int parts) const;

private:
    QTextEdit* m_edit;
    RichTextCharFormat m_default;
    bool m_plain = false;
    int m_updateDepth = 0;
};

} // namespace wf

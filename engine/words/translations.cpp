#include "engine/words/translations.h"

namespace wf {

QString TTranslation::GetText() const {
    // Each line's text before its " *" code, trimmed, the lines joined by blanks. Most candidates have one
    // line; a line with nothing to cut is handed back as it is.
    if (Words.size() == 1) {
        const QString& line = Words.front();
        const qsizetype at = line.indexOf(u" *");
        const QStringView head = QStringView(line).first(at < 0 ? line.size() : at).trimmed();
        return head.size() == line.size() ? line : head.toString();
    }
    QString text;
    for (qsizetype k = 0; k < Words.size(); ++k) {
        const QString& line = Words.at(k);
        const qsizetype at = line.indexOf(u" *");
        if (k > 0) text += u' ';
        text += QStringView(line).first(at < 0 ? line.size() : at).trimmed();
    }
    return text;
}

bool TTranslation::HasNoText() const {
    // A line is blank before its first " *" when its first character that is no white space is the "*" of
    // a " *" (or it has none): read in one pass over its leading blanks, without searching for the code.
    for (const QString& line : Words) {
        qsizetype p = 0;
        while (p < line.size() && line.at(p).isSpace())
            ++p;
        if (p < line.size() && !(p > 0 && line.at(p) == u'*' && line.at(p - 1) == u' ')) return false;
    }
    return true;
}

void TTranslation::ResetToCreation() {
    *this = TTranslation();
}

TTranslation& TTranslations::GetItem(int index) {
    if (index < 0 || index >= GetCount()) {
        if (!Placeholder)
            Placeholder = std::make_unique<TTranslation>();
        else
            Placeholder->ResetToCreation();
        return *Placeholder;
    }
    return *Items[size_t(index)];
}

int TTranslations::Add() {
    Items.push_back(std::make_unique<TTranslation>());
    return GetCount() - 1;
}

bool TTranslations::Insert(int index) {
    if (index < 0 || index > GetCount()) return false;
    Items.insert(Items.begin() + index, std::make_unique<TTranslation>());
    return true;
}

bool TTranslations::InsertText(int index, const QString& text) {
    if (!Insert(index)) return false;
    Items[size_t(index)]->FixedText = text;
    return true;
}

bool TTranslations::Delete(int index) {
    if (index < 0 || index >= GetCount()) return false;
    Items.erase(Items.begin() + index);
    return true;
}

bool TTranslations::Move(int from, int to) {
    if (from < 0 || from >= GetCount() || to < 0 || to > GetCount() || from == to) return false;
    std::unique_ptr<TTranslation> item = std::move(Items[size_t(from)]);
    Items.erase(Items.begin() + from);
    if (to > from) --to;
    Items.insert(Items.begin() + to, std::move(item));
    return true;
}

} // namespace wf

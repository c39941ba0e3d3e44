// The display form of a dictionary line: cross references ("==" and "===" followed by a headword of the
// same dictionary) replaced by the referenced articles, and the English dialect markers ("==%", "===%").

#include "dictionary/main_dictionary.h"

#include "foundation/language_table.h"
#include "foundation/product_record.h"
#include "foundation/program_modes.h"
#include "foundation/text_primitives.h"

namespace wf {

namespace {

// A chain of references never needs more steps than this; the cap only guards against a damaged file.
constexpr int MaxReferenceSteps = 1000;

// Control characters such as tab and line feed count as blank too; a no-break space (U+00A0) does
// not.
bool isBlank(QChar ch) {
    return ch.unicode() <= u' ';
}

// Returns the text's size when only blanks follow, so a caller must test the position before
// reading a character there.
qsizetype skipBlanks(const QString& text, qsizetype at) {
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at;
}

// The first word of the text (leading blanks skipped).
QString firstWord(const QString& text) {
    const qsizetype start = skipBlanks(text, 0);
    qsizetype end = start;
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    return text.mid(start, end - start);
}

// The text without its first word.
QString withoutFirstWord(const QString& text) {
    // The blank after the dropped word stays in the result, so the caller trims it. A text of one
    // word gives an empty string.
    const qsizetype start = skipBlanks(text, 0);
    qsizetype end = start;
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    return text.mid(end);
}

// Drops a leading "a ", "an ", "the " (category 0) or "to " (category 1); -1 when there was none.
int dropLeadingArticle(QString& headword) {
    static const struct {
        const char16_t* text;
        int category;
    } articles[] = {{u"a ", 0}, {u"an ", 0}, {u"the ", 0}, {u"to ", 1}};
    // The match is case-sensitive and takes at most one article. The blank in each prefix keeps
    // "another" from losing its "an".
    for (const auto& article : articles) {
        const QStringView prefix(article.text);
        if (headword.startsWith(prefix)) {
            headword = headword.mid(prefix.size()).trimmed();
            return article.category;
        }
    }
    return -1;
}

} // namespace

// Reads the raw line, then lets expandReferences replace its references while Store points at the
// real entries. CrossReferencesExpanded is reset first, so afterwards it tells whether this line
// had an article put in.
QString TTransMainDictionary::FormatLine(int index) {
    CrossReferencesExpanded = false;
    if (!validIndex(index)) return QString();
    // The line must be read before Store is switched below: index counts in the list being shown,
    // which may be the search results.
    const QString line = Store->GetEntry(index);

    // References are looked up in the dictionary's own entries, also while the search results stand in
    // for them.
    TBaseDictionaryEntries* const shown = Store;
    if (UsingResults && SavedStore) Store = SavedStore;
    const int savedIndex = CurrentIndex;
    const QString result = expandReferences(line);
    // Store and CurrentIndex go back to what they were, because the lookups above ran on the same
    // object that serves the shown list.
    Store = shown;
    CurrentIndex = savedIndex;
    return result;
}

// The article of a referenced headword (text after the key separator, cut before the phrases), or empty
// when it is not found (cycle false) or was inlined before in this line (cycle true).
QString TTransMainDictionary::referencedArticle(const QString& headword, QStringList& visited, bool& cycle) {
    cycle = false;
    int found = 0;
    const int saved = CurrentIndex;
    // FindWord runs with every relaxation off, so a reference that differs from the headword in
    // case or accents is not accepted by a relaxed search.
    const bool ok = !headword.isEmpty() && FindWord(headword, found);
    CurrentIndex = saved;
    if (!ok) return QString();
    // The key of the entry found is remembered rather than the text asked for, so the check works
    // on normalised headwords.
    const QString key = GetEntryText(found);
    // Keys are never taken out of visited, so a headword referenced twice in one line counts as a
    // cycle the second time, even without a real loop.
    if (visited.contains(key)) {
        cycle = true;
        return QString();
    }
    visited.append(key);
    QString article = ValuePart(Store->GetEntry(found));
    if (const qsizetype phrases = article.indexOf(PhraseSeparator); phrases >= 0) article.truncate(phrases);
    return article.trimmed();
}

// Works on one growing text. English lines first get their dialect markers handled; then each step
// of the second loop takes out the first reference it finds and puts in the article or the bare
// headword. Inserted articles may hold references of their own, which later steps expand.
QString TTransMainDictionary::expandReferences(const QString& line) {
    QString text = line;
    // Starting with the line's own headword makes a reference back to the line itself a cycle.
    // Both loops share the list.
    QStringList visited{NormalizeKey(line)};
    const int source = SourceLanguage;
    // An opening bracket normally ends a referenced headword, but not one that is among the
    // characters stripped from headwords.
    const QString headwordStops = RemoveCharsOfSet(u"([{<", HeadwordStripChars);

    // Captures text by reference, so it sees the insertions made so far. Without a separator it
    // returns the end of the text.
    auto endOfMeaning = [&](qsizetype from) {
        qsizetype at = from;
        while (at < text.size() && !MeaningSeparators.contains(text[at]) && text[at] != PhraseSeparator)
            ++at;
        return at;
    };

    // English: the article begins with a subentry separator, and the dialect markers.
    if (source == LanguageEnglish) {
        if (const qsizetype key = text.indexOf(KeySeparator); key >= 0)
            text.insert(key + 1, SubentrySeparator);
        const int mode = ProgramMode();
        const QString lineHeadword = NormalizeKey(line);
        // In the display form the markers stay in the text, so the search must resume behind each
        // one handled or it would find the same marker again.
        qsizetype from = 0;
        for (int step = 0; step < MaxReferenceSteps; ++step) {
            qsizetype at = text.indexOf(u"==%", from);
            if (at < 0) break;
            qsizetype markerLength = 3;
            // The search hits the last three characters of "===%". With that marker at 10 it
            // returns 11; the "=" before it moves the start back to 10 and the length becomes 4.
            if (at > 0 && text[at - 1] == u'=') {
                --at;
                markerLength = 4;
            }
            // Looked up anew in every step, since earlier replacements shift it. Behind the first
            // phrase separator a marker only becomes a label and nothing is looked up.
            const qsizetype phrases = text.indexOf(PhraseSeparator);
            if (phrases >= 0 && phrases < at) {
                const QString dialect = QStringLiteral("(dialekt szkocki) = ");
                text.replace(at, markerLength, dialect);
                from = at + dialect.size();
                continue;
            }
            // In these two modes the marker and the whole meaning after it give way to the line's
            // own headword, so no marker is left in the output.
            if (mode == ProgramModePlugin || mode == ProgramModeFileTranslator) {
                const qsizetype end = endOfMeaning(at + markerLength);
                text.replace(at, end - at, lineHeadword);
                from = at + lineHeadword.size();
                continue;
            }
            // A marker not already preceded by "Ą" gets a subentry of its own with that code.
            // Moving at by the inserted length keeps it on the marker.
            qsizetype before = at - 1;
            while (before >= 0 && isBlank(text[before]))
                --before;
            if (before < 0 || text[before] != u'Ą') {
                const QString opening = QString(SubentrySeparator) + QStringLiteral("*Ą ");
                text.insert(at, opening);
                at += opening.size();
            }
            from = at + markerLength;
            // Only "==%" brings in the referenced article; "===%" stays as a marker with its word.
            if (markerLength != 3) continue;
            const qsizetype end = endOfMeaning(from);
            QString referenced = text.mid(from, end - from).trimmed();
            const int category = dropLeadingArticle(referenced);
            bool cycle = false;
            const QString article = referencedArticle(referenced, visited, cycle);
            if (article.isEmpty()) continue;
            QStringList kept;
            for (const QString& part : article.split(SubentrySeparator, Qt::SkipEmptyParts)) {
                const QString code = firstWord(part);
                if (part.trimmed().isEmpty()) continue;
                // "to" before the reference keeps only subentries whose code classifies as 1, and
                // "a", "an" or "the" only those that give 0. Without an article word all are kept.
                if (category < 0 || (!code.isEmpty() && ClassifyGrammarCode(code.right(1), quint8(source),
                                                                            true, false) == category))
                    kept << part.trimmed();
            }
            if (kept.isEmpty()) continue;
            const QString inserted = u' ' + QString(SubentrySeparator) + kept.join(SubentrySeparator) + u' ';
            // The article goes behind the referenced word, which stays readable. As from still
            // lies before it, dialect markers inside the inserted text are handled in the next
            // steps.
            text.insert(end, inserted);
            CrossReferencesExpanded = true;
        }
    }

    const bool moveRest = source == LanguagePolish || source == LanguageGerman || source == LanguageRussian;
    const bool referencesBySpace = moveRest || source == LanguageFrench || source == LanguageItalian ||
                                   source == LanguageSpanish || source == LanguageHungarian;
    if (!referencesBySpace && source != LanguageEnglish) return text;

    // There is no running position: each step removes the marker it found, so the next search from
    // the start meets a different one.
    for (int step = 0; step < MaxReferenceSteps; ++step) {
        // The reference and its marker token.
        qsizetype reference = -1;
        bool bracketed = false;
        if (referencesBySpace) {
            const qsizetype at = text.indexOf(u" ==");
            if (at < 0) break;
            reference = at + 1;
        } else {
            const qsizetype key = text.indexOf(KeySeparator);
            const QString first = key >= 0 ? firstWord(text.mid(key + 1)) : QString();
            // The whole first word is taken as the marker, so a separator or code written directly
            // before the "=" is removed with it.
            if (key >= 0 && first.endsWith(u'=')) {
                reference = key + 1;
            } else {
                reference = text.indexOf(u"== ");
                if (reference < 0) {
                    reference = text.indexOf(u"==(");
                    bracketed = reference >= 0;
                }
                if (reference < 0) break;
            }
        }
        // The marker: the run of "=" (the first word in the English form that ends with "=").
        qsizetype tokenEnd = reference;
        if (bracketed) {
            tokenEnd = reference + 3;
        } else if (text[reference] == u'=') {
            while (tokenEnd < text.size() && text[tokenEnd] == u'=')
                ++tokenEnd;
        } else {
            tokenEnd = skipBlanks(text, tokenEnd);
            while (tokenEnd < text.size() && !isBlank(text[tokenEnd]))
                ++tokenEnd;
        }
        const bool triple = text.mid(reference, tokenEnd - reference).contains(u"===");

        // The referenced headword.
        const qsizetype start = bracketed ? tokenEnd : skipBlanks(text, tokenEnd);
        qsizetype end = start;
        while (end < text.size() && !MeaningSeparators.contains(text[end]) && text[end] != PhraseSeparator &&
               !(bracketed ? text[end] == u')' : headwordStops.contains(text[end])))
            ++end;
        // The text is brought close to the form of the stored headwords: strip characters, words
        // that start with a note mark and repeated spaces go, since the lookup is strict.
        QString headword = RemoveCharsOfSet(text.mid(start, end - start), HeadwordStripChars);
        if (bracketed && end < text.size() && text[end] == u')') ++end;
        if (!NoteMarks.isEmpty()) {
            QStringList words = headword.split(u' ', Qt::SkipEmptyParts);
            words.removeIf([&](const QString& word) { return NoteMarks.contains(word[0]); });
            headword = words.join(u' ');
        }
        headword = CollapseSpaces(headword).trimmed();
        if (bracketed) dropLeadingArticle(headword);
        // Positions behind the reference are invalid from here on; insertAt marks the gap where
        // the article or the headword goes.
        text.remove(reference, end - reference);
        qsizetype insertAt = reference;

        // How the article goes in: with a "#" and its own code, or without its code.
        const qsizetype previousKey = text.lastIndexOf(KeySeparator, insertAt - 1);
        const qsizetype previousSubentry = text.lastIndexOf(SubentrySeparator, insertAt - 1);
        // Start of the subentry that holds the reference. If neither separator is found this is
        // -1, and previous + 1 is the start of the text.
        const qsizetype previous = std::max(previousKey, previousSubentry);
        bool keepCode = !moveRest;
        if (source == LanguageFrench || source == LanguageSpanish) {
            // With nothing between the separator and the reference the subentry has no code, so
            // the article must bring its own.
            keepCode = text.mid(previous + 1, insertAt - previous - 1).trimmed().isEmpty();
        } else if (source == LanguageItalian) {
            const QString between = text.mid(previous + 1, insertAt - previous - 1);
            const QString code = firstWord(between);
            // For this code the headword alone goes back in, without a lookup.
            if (code == u"977") {
                text.insert(insertAt, headword);
                continue;
            }
            keepCode = code == u"978" || code == u"X" || code == u"Y";
            if (keepCode) {
                const qsizetype codeAt = text.indexOf(code, previous + 1);
                text.remove(codeAt, code.size());
                // The removed code stood before the gap, so the gap moves left by its length.
                insertAt -= code.size();
            }
        }

        bool cycle = false;
        QString article = referencedArticle(headword, visited, cycle);
        if (article.isEmpty()) {
            // The headword goes back without its marker, so the reader still sees it and the loop
            // cannot find this reference again.
            const QString back = cycle ? headword : u' ' + headword + u' ';
            text.insert(insertAt, back);
            continue;
        }
        // The subentry already has a code, so the article's first word, its own code, is dropped.
        if (!keepCode) article = withoutFirstWord(article).trimmed();
        if (source == LanguageGerman) {
            for (const QString& spelling :
                 {QStringLiteral("(nowa pisownia)"), QStringLiteral("[nowa pisownia]"),
                  QStringLiteral("(stara pisownia)"), QStringLiteral("[stara pisownia]")})
                article.remove(spelling);
        }
        // A "===" reference takes the article without its context brackets, while "==" keeps them.
        if (triple) article = DeleteBracketedTexts(article, ContextBrackets, QStringView(), false);
        if (keepCode) article.prepend(SubentrySeparator);

        if (moveRest) {
            // The rest of the current subentry follows the first subentry of the inserted article.
            qsizetype restEnd = insertAt;
            while (restEnd < text.size() && text[restEnd] != SubentrySeparator &&
                   text[restEnd] != PhraseSeparator)
                ++restEnd;
            // With "#" as the subentry separator, article "x#2 y" and rest "(z)", the text put in
            // is "x (z) #2 y ": the rest stays with the first meaning instead of trailing the last
            // one.
            const QString rest = text.mid(insertAt, restEnd - insertAt);
            text.remove(insertAt, restEnd - insertAt);
            qsizetype firstEnd = 0;
            // Leading words that begin with "{" are passed over first, so a subentry separator
            // inside them is not taken for the end of the first subentry.
            while (firstEnd < article.size()) {
                const qsizetype wordStart = skipBlanks(article, firstEnd);
                if (wordStart >= article.size() || article[wordStart] != u'{') break;
                firstEnd = wordStart;
                while (firstEnd < article.size() && !isBlank(article[firstEnd]))
                    ++firstEnd;
            }
            firstEnd = article.indexOf(SubentrySeparator, firstEnd);
            // An article with a single subentry takes the rest at its end.
            if (firstEnd < 0) firstEnd = article.size();
            QString inserted = article;
            if (!rest.trimmed().isEmpty()) inserted.insert(firstEnd, u' ' + rest.trimmed() + u' ');
            text.insert(insertAt, inserted + u' ');
        } else {
            text.insert(insertAt, article + u' ');
        }
        CrossReferencesExpanded = true;
    }
    return text;
}

} // namespace wf

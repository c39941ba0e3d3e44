#pragma once

// Help books: a folder "<book>_<language code>" (books "trans" and "extdict") holding "index.html", one
// HTML page per window and "contexts.tsv", the table that maps a window's help context to its page:
//
//   # comment lines and blank lines are skipped
//   1000<TAB>main_window.html<TAB>top
//
// (context, page relative to the book folder, anchor inside the page; the anchor may be empty). The books
// are installed beside the programs (`<data folder>/help/<book>_<code>/`) and compiled into the programs as
// Qt resources (`:/help/<book>_<code>/`); a book missing on disk is read from the compiled-in copy of the
// same name. The "extdict" books (the dictionary program) hold that program's versions of the dictionary
// pages of the "trans" books: a change to one of those pages belongs in both.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace wf {

struct THelpContextRow {
    int Context = 0;
    QString Page;   // relative to the book folder
    QString Anchor; // empty for the top of the page
};

struct THelpContexts {
    std::vector<THelpContextRow> Rows;
    QStringList Errors; // "line N: ..." for every line that could not be read
    // The row of the context, null when the book does not list it.
    const THelpContextRow* Find(int context) const;
};

// Reads the text of a contexts.tsv. A malformed line (not three columns, a context that is no positive
// number, an empty page, a page leaving the book folder, a context listed twice) is skipped and reported.
THelpContexts ParseHelpContexts(const QString& text);

// Where a book's index is read from: the file itself when it exists, else the compiled-in copy of the same
// book (":/help/<folder name>/index.html"), else empty.
QString ResolveHelpBook(const QString& indexFile);

// The compiled-in copy of a book's index, by the book file's folder name; empty when there is none.
QString CompiledHelpBook(const QString& indexFile);

// The contexts of the book whose index is given (resolved as above); empty with an error when unreadable.
THelpContexts LoadHelpContexts(const QString& indexFile);

// The address of the page that explains the context: the context's page and anchor, the book's index for a
// context the book does not list; empty when the book cannot be found.
QUrl HelpTopicUrl(const QString& indexFile, int context);

// The interface language of a book by its folder's code ("trans_de" is German): a language number of the
// language table, English for any other code.
int HelpBookLanguage(const QString& indexFile);

} // namespace wf

#pragma once
// A light object model of one dictionary article, used to preview what an import of user-dictionary text
// read: a headword record with one sub-record per sub-entry, the meanings of each sub-record and the
// phrases of the article. Languages are dictionary language numbers (1 Polish, 2 English, 3 German, ...).
//
// Every list owns its items; Items(i) outside 0..Count-1 gives nullptr and Delete(i) there gives false.
// Owner and sub-record references are plain back-references. Nothing here is shared between threads.

#include "foundation/base/base_list.h"

#include <QString>
#include <QStringList>

namespace wf {

class TCustomSlownikHaslo;
class TCustomSlownikPodrekord;

// One meaning of a sub-entry.
class TCustomSlownikZnaczenie {
public:
    TCustomSlownikZnaczenie(TCustomSlownikHaslo* owner, TCustomSlownikPodrekord* subrecord);

    // The meaning cleaned for display (CleanMeaningText with the owner's separators and strip characters,
    // brackets removed); for an English verb sub-entry a leading "to " goes too when the owner's
    // DropInfinitiveTo is set.
    QString GetText() const;

    QString Text;
    TCustomSlownikHaslo* Owner;
    TCustomSlownikPodrekord* Subrecord;
};

// The meanings of one sub-record.
class TCustomSlownikZnaczenia : public TOBWBaseList<TCustomSlownikZnaczenie> {
public:
    TCustomSlownikZnaczenia(TCustomSlownikHaslo* owner, TCustomSlownikPodrekord* subrecord);

    TCustomSlownikZnaczenie* Items(int index) const { return GetItem(index); }
    TCustomSlownikPodrekord* Subrecord() const { return FSubrecord; }

protected:
    TCustomSlownikZnaczenie* CreateItem() override;

private:
    TCustomSlownikHaslo* FOwner;
    TCustomSlownikPodrekord* FSubrecord;
};

// One sub-entry: its text ("#" code and a blank) and its meanings.
class TCustomSlownikPodrekord {
public:
    explicit TCustomSlownikPodrekord(TCustomSlownikHaslo* owner);

    // The grammar code: the first word of Text after the sub-entry marks, cleaned by ExtractCodeCore with
    // the owner's source language and CodeStripChars.
    QString GetCode() const;
    // The word-class category of the code (13 when unknown).
    quint8 WordClass() const;

    QString Text;
    TCustomSlownikHaslo* Owner;
    TCustomSlownikZnaczenia Meanings;
};

// The sub-records of a headword record.
class TCustomSlownikPodrekordy : public TOBWBaseList<TCustomSlownikPodrekord> {
public:
    explicit TCustomSlownikPodrekordy(TCustomSlownikHaslo* owner) : FOwner(owner) {}

    TCustomSlownikPodrekord* Items(int index) const { return GetItem(index); }
    // Adds a sub-record whose text is the owner's SubentrySeparator, the text and a blank, and makes sure
    // the previous sub-record (its last meaning when it has meanings) ends with a blank. The new index.
    int AddText(const QString& text);

protected:
    TCustomSlownikPodrekord* CreateItem() override;

private:
    TCustomSlownikHaslo* FOwner;
};

// A phrase of the article (the text after "×").
struct TCustomSlownikZwrot {
    QString Text;
};

// The phrases of a headword record; the importer adds them.
class TCustomSlownikZwroty : public TOBWBaseList<TCustomSlownikZwrot> {
public:
    explicit TCustomSlownikZwroty(TCustomSlownikHaslo* owner) : FOwner(owner) {}

    TCustomSlownikZwrot* Items(int index) const { return GetItem(index); }
    TCustomSlownikHaslo* Owner() const { return FOwner; }

private:
    TCustomSlownikHaslo* FOwner;
};

// A headword record: the article line and its parts.
class TCustomSlownikHaslo {
public:
    TCustomSlownikHaslo(quint8 sourceNumber, quint8 targetNumber, quint8 markerMode, quint8 options);
    TCustomSlownikHaslo(const TCustomSlownikHaslo&) = delete;
    TCustomSlownikHaslo& operator=(const TCustomSlownikHaslo&) = delete;

    // The headword: the trimmed text of Text before KeySeparator (all of Text without one), without the
    // characters of HeadwordStripChars.
    QString GetHeadword() const;

    QString Text; // headword, key separator, article
    TCustomSlownikPodrekordy Subrecords;
    QString KeySeparator = QStringLiteral("_");
    QString SubentrySeparator = QStringLiteral("#");
    QString MeaningSeparators = QStringLiteral(",;");
    QString SubentryMark = QStringLiteral("#");
    QString NoteSeparator = QStringLiteral(";");
    QString ContextBrackets = QStringLiteral("([{<");
    quint8 MarkerMode;
    QString HeadwordStripChars;
    QString MeaningStripChars;
    QString CodeStripChars;
    QString ExtraMarks;
    quint8 SourceNumber; // language number of the headword
    quint8 TargetNumber; // language number of the meanings
    TCustomSlownikZwroty Phrases;
    quint8 Options;
    QString PhraseSeparator = QStringLiteral("×");
    QString PhraseSeparator2 = QStringLiteral("×");
    bool DropInfinitiveTo = true;
};

// An item of the import preview: owns one headword record made with the collection's languages.
class TCustomSlownikHasloItem {
public:
    TCustomSlownikHasloItem(quint8 sourceNumber, quint8 targetNumber);

    TCustomSlownikHaslo Record;
};

// The headword records an import preview read.
class TCustomSlownikHasloItems : public TOBWBaseList<TCustomSlownikHasloItem> {
public:
    TCustomSlownikHasloItems(quint8 sourceNumber, quint8 targetNumber)
        : SourceNumber(sourceNumber), TargetNumber(targetNumber) {}

    TCustomSlownikHasloItem* Items(int index) const { return GetItem(index); }

    quint8 SourceNumber;
    quint8 TargetNumber;

protected:
    TCustomSlownikHasloItem* CreateItem() override;
};

// The words of a phrase as a list, a word followed by one marked word ("metr *1") staying one item.
class TCustomSlownikZnaczenieSTL {
public:
    TCustomSlownikZnaczenieSTL(const QString& markerText, const QString& joinChars)
        : MarkerText(markerText), JoinChars(joinChars) {}

    // Splits the text at blanks; a word followed by a word that starts with a character of JoinChars
    // takes that word with it (only one): "mila *2 morska *5" gives "mila *2" and "morska *5".
    void SetText(QStringView text);
    // The items joined with single blanks.
    QString AsText() const;

    QString MarkerText;
    QString JoinChars;
    QStringList Items;
};

} // namespace wf

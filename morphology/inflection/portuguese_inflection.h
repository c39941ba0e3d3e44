#pragma once

// The Portuguese inflector: five word-class modules that fill the form table of a Portuguese word from its
// lemma and grammar code by ending rules, whole-word pairs and word lists.

#include "morphology/inflection/inflection_base.h"

#include <memory>

namespace wf {

constexpr int PortugueseLanguage = 6;

// Noun plurals of a Portuguese singular W: up to three spellings, the usual one first.
QStringList PortugueseNounPlurals(const QString& word);
// The coincidence rules of the five modules: module name, slot names, code.
const QList<QStringList>& PortugueseSyncretismRows();
// The lemma as the modules take it: homonym digits stripped.
QString PortugueseLemma(const QString& word);
// The code as the modules take it: trailing lower-case letters removed.
QString PortugueseCode(const QString& code);

class TInflectionPortugueseNoun : public TBaseInflectionModule {
public:
    TInflectionPortugueseNoun(TBaseInflection* owner, bool ownFormsOnly);
    void DefineForms() override;
    void DefineSyncretism() override;
    bool GenerateForms() override;
    QString GetForm(const QString& word, const QString& code, const InflectionRequest& request) override;
};

class TInflectionPortugueseAdjective : public TBaseInflectionModule {
public:
    TInflectionPortugueseAdjective(TBaseInflection* owner, bool ownFormsOnly);
    void DefineForms() override;
    void DefineSyncretism() override;
    bool GenerateForms() override;
    QString GetForm(const QString& word, const QString& code, const InflectionRequest& request) override;
};

class TInflectionPortuguesePronoun : public TBaseInflectionModule {
public:
    explicit TInflectionPortuguesePronoun(TBaseInflection* owner);
    void DefineForms() override;
    void DefineSyncretism() override;
    bool GenerateForms() override;
    QString GetForm(const QString& word, const QString& code, const InflectionRequest& request) override;
};

class TInflectionPortugueseOther : public TBaseInflectionModule {
public:
    explicit TInflectionPortugueseOther(TBaseInflection* owner);
    void DefineForms() override;
    void DefineSyncretism() override;
    bool GenerateForms() override;
    QString GetForm(const QString& word, const QString& code, const InflectionRequest& request) override;
};

class TInflectionPortugueseVerb;

class TInflectionPortuguese : public TBaseInflection {
public:
    TInflectionPortuguese();
    ~TInflectionPortuguese() override;

    void InflectWord(const QString& word, const QString& code, int value, const QString& baseWord) override;
    // One form of a word; the word itself when its module cannot inflect it.
    QString GetForm(const QString& word, const QString& code, const InflectionRequest& request);
    // The module that handles a grammar code.
    TBaseInflectionModule& ModuleFor(const QString& code);

    TInflectionPortugueseNoun& Noun() { return *noun_; }
    TInflectionPortugueseAdjective& Adjective() { return *adjective_; }
    TInflectionPortuguesePronoun& Pronoun() { return *pronoun_; }
    TInflectionPortugueseVerb& Verb() { return *verb_; }
    TInflectionPortugueseOther& Other() { return *other_; }

private:
    std::unique_ptr<TInflectionPortugueseNoun> noun_;
    std::unique_ptr<TInflectionPortugueseAdjective> adjective_;
    std::unique_ptr<TInflectionPortuguesePronoun> pronoun_;
    std::unique_ptr<TInflectionPortugueseVerb> verb_;
    std::unique_ptr<TInflectionPortugueseOther> other_;
};

// The program's one Portuguese inflector, built on first use.
TInflectionPortuguese& PortugueseInflector();

} // namespace wf

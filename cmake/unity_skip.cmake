# Sources the unity build (WRENFIELD_UNITY, cmake/Wrenfield.cmake) compiles on their own, each a path from the
# source root, one a line: each defines a file-local name (anonymous namespace, static function, macro) that
# another source of its target defines too, or uses a name another source's file-local one makes ambiguous.
# When a new source breaks a batch ("redefinition of", "is ambiguous" in a Unity/unity_<n>_cxx.cxx), add the
# file the error points at here, or give its file-local name a distinct name. Test sources and the screenshot
# tool's scenes keep their names in a namespace named after their file (wf::<file name>, wf::shots::<file name>),
# so they need no line here.
set(WRENFIELD_UNITY_SKIP
  engine/english/clauses/clause_links.cpp
  engine/english/clauses/negation.cpp
  engine/english/clauses/object_clauses.cpp
  engine/english/clauses/relative_clauses.cpp
  engine/english/clauses/subject_agreement.cpp
  engine/english/clauses/subjects.cpp
  engine/english/groups/degree.cpp
  engine/english/groups/noun_groups.cpp
  engine/english/groups/pronoun_case.cpp
  engine/english/late/german_word_choice.cpp
  engine/english/late/late_rules_moves.cpp
  engine/english/late/late_rules_parts.cpp
  engine/english/late/late_rules_words.cpp
  engine/english/late/modifier_order.cpp
  engine/english/late/modifier_order_groups.cpp
  engine/english/late/pronoun_omission.cpp
  engine/english/late/target_sets.cpp
  engine/english/late/target_sets_other.cpp
  engine/english/marking/clause_boundaries.cpp
  engine/english/marking/infinitives.cpp
  engine/english/marking/names.cpp
  engine/english/marking/object_kinds.cpp
  engine/english/marking/small_marks.cpp
  engine/english/readings/participle_readings.cpp
  engine/english/readings/quantifiers.cpp
  engine/english/readings/small_readings.cpp
  engine/english/readings/that.cpp
  engine/english/renderings/collocations.cpp
  engine/english/renderings/dates.cpp
  engine/english/renderings/governments.cpp
  engine/english/renderings/group_cases.cpp
  engine/english/renderings/of_phrases.cpp
  engine/english/renderings/phrase_renderings.cpp
  engine/english/renderings/preposition_renderings.cpp
  engine/english/renderings/quantities.cpp
  engine/english/renderings/renderings.cpp
  engine/english/tokens/homographs.cpp
  engine/english/verbs/conditionals.cpp
  engine/english/verbs/ing_forms.cpp
  engine/english/verbs/inversion.cpp
  engine/english/verbs/participles.cpp
  engine/english/verbs/participles_late.cpp
  engine/english/verbs/particles.cpp
  engine/english/verbs/passives.cpp
  engine/english/verbs/phrasal_verbs.cpp
  engine/english/verbs/verb_forms.cpp
  engine/english/word_queries.cpp
)

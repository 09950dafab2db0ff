#pragma once

// Makes the code sets known to the meta-type system and to QML: the 25 EnumTypes enumerations and
// their list types under their short names (and the list types under their qualified names, which
// the range model's methods name), with comparators; six EventTypes enumerations under their short
// names; and the uncreatable QML types "EnumTypes" and "EventTypes" in KelvorQml 2.10.
//
// The program's start-up calls it before the QML engine exists. Later calls do nothing, so nothing
// is registered twice.
void registerVocabularyTypes();

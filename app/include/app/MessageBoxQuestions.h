#pragma once
// The questions of a second start, asked in message boxes in the language the user chose: the saved
// language is in force for as long as the object lives, since the main window, which normally
// loads it, does not exist yet.

#include "app/SingleInstanceCommands.h"

#include <QString>

#include <memory>

namespace Models {
class LanguageListModel;
}

class MessageBoxQuestions : public SingleInstanceCommands::Questions {
public:
    MessageBoxQuestions();
    ~MessageBoxQuestions() override;

    bool askToCloseRunningInstance() override;
    void warnCloseFailed() override;

    /** The texts of the two boxes, in the language in force. */
    static QString alreadyOpenText();
    static QString closeFailedText();

private:
    std::unique_ptr<Models::LanguageListModel> m_language;
};

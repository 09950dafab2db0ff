#pragma once
// The questions of a second start, asked in message boxes. They come before the main window, which
// loads the chosen language, so they are asked in the program's own texts.

#include "app/SingleInstanceCommands.h"

#include <QString>

class MessageBoxQuestions : public SingleInstanceCommands::Questions {
public:
    bool askToCloseRunningInstance() override;
    void warnCloseFailed() override;

    /** The texts of the two boxes, in the language in force. */
    static QString alreadyOpenText();
    static QString closeFailedText();
};

#pragma once
// Where Qt would take code from besides the program and the system's own folders once the
// environment holds only what the program names (TARNWELL_KEPT_ENVIRONMENT): the compiled QML units
// and shader programs it caches in the home folder. An instance running with another user's rights
// takes neither, since that user may write each.

class QtCodeSources {
public:
    /** Closes both caches for this process. Called before the application object is built and
     *  before any QML is loaded: Qt reads each when it first needs it. */
    static void closeToTheUser();
};

#ifndef QLBRIDGE_QLBRIDGE_H
#define QLBRIDGE_QLBRIDGE_H
/* The exported interface of libqlbridge: requests and answers are bridge XML texts.
 *
 * Every function is called from one thread at a time. An answer returned through `out` by
 * getSingleInfo, getArrayInfo, getCondition and getEvent is the library's one answer text: it
 * stays valid and unchanged until the next call of any of these four, and the caller neither
 * frees nor changes it. A function that refuses or finds nothing leaves `*out` as the caller
 * set it, so callers preset it to NULL. The pointee type is plain char* as callers declare it;
 * the text must still be treated as read-only. getRange and getBridgeVersion return texts that live as
 * long as the library. */

#ifndef __cplusplus
#include <stdbool.h>
#endif
#include <stdint.h>

#define QLBRIDGE_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/** The bridge version "1.0.0.38". */
QLBRIDGE_EXPORT const char* getBridgeVersion(void);
/** Selects the adapter index (decimal text, kept modulo 256) for every later call. */
QLBRIDGE_EXPORT void selectAdapter(const char* index);
/** One object of an info class ("Adapter", "PD", ...) as XML; false when refused or failed. */
QLBRIDGE_EXPORT bool getSingleInfo(const char* infoClass, const char* id, char** out);
/** Every object of an info class as an XML list. */
QLBRIDGE_EXPORT void getArrayInfo(const char* infoClass, char** out);
/** An enumeration table as XML, or "<NotFound/>" for an unknown name. */
QLBRIDGE_EXPORT void getRange(const char* name, char** out);
/** Answers a condition request (an XML text named after the condition). */
QLBRIDGE_EXPORT void getCondition(const char* request, char** out);
/** Runs a command request (an XML text named after the command); the controller's status,
 *  6 for an invalid request, 181 while a firmware upload runs. */
QLBRIDGE_EXPORT uint8_t sendCommand(const char* request);
/** The selected adapter's events since the last poll, as the XML list "Events". */
QLBRIDGE_EXPORT void getEvent(char** out);

#ifdef __cplusplus
}
#endif

#endif /* QLBRIDGE_QLBRIDGE_H */

#pragma once
// The exported functions of the XML bridge library as the controller wrapper calls them. The
// device layer only declares them: the program links the real library, unit tests a fake.
// Answer texts handed out through the char** arguments belong to the library and stay valid
// only until its next call; callers copy them and never release them.

#include <cstdint>

extern "C" {

const char* getBridgeVersion();
void selectAdapter(const char* index);
bool getSingleInfo(const char* infoClass, const char* id, char** out);
void getArrayInfo(const char* infoClass, char** out);
void getRange(const char* name, char** out);
void getCondition(const char* request, char** out);
uint8_t sendCommand(const char* request);
void getEvent(char** out);
}

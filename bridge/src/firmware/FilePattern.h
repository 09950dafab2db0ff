#pragma once
// The controller library reads image paths as file-name patterns; a user's path is passed with
// the pattern characters escaped, so it names exactly the file that is uploaded.

#include <string>

std::string escapeFilePattern(const std::string& path);

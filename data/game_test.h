// The records of a personality test's data file, every field text as the file gives it.
// Read by TestFile (data/test_file.h); played by the test driver.
#pragma once

#include <string>
#include <vector>

namespace chatgame::GameTest {

struct Option {
  std::string name;      // enters the answer path, e.g. "A"
  std::string text;      // the button label
  std::string value;     // enters the answer path after the name
  std::string question;  // carried by the data, not used
  std::string qid;       // the next question's id, or "0": the test ends here
};

struct Question {
  std::string id;
  std::string text;
  std::vector<Option> options;  // in button order
};

struct Conclusion {
  std::string result;  // the title
  std::string desc;
};

struct ResultData {
  std::string key;  // the digest of one complete answer path
  std::string cid;  // the conclusion it leads to
};

}  // namespace chatgame::GameTest

#include "engine/scene/JsonReader.h"

#include <string>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::json;

// nlohmann's own document builder, counting the depth on the way: it stops the parse at the first
// container past the cap and keeps the path that leads there for the message. (The parser itself keeps
// its stack on the heap; only what comes after it recurses.)
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  explicit DepthLimitedBuilder(Json& result) : json_sax_dom_parser(result, /*allow_exceptions_=*/true) {}

  bool start_object(std::size_t size) { return Enter(false) && json_sax_dom_parser::start_object(size); }
  bool start_array(std::size_t size) { return Enter(true) && json_sax_dom_parser::start_array(size); }
  bool end_object() {
    Leave();
    return json_sax_dom_parser::end_object();
  }
  bool end_array() {
    Leave();
    return json_sax_dom_parser::end_array();
  }
  bool key(Json::string_t& name) {
    _steps.back().key = name;
    return json_sax_dom_parser::key(name);
  }
  // Every value moves its array's index on; containers do it when they close.
  bool null() { return Count(json_sax_dom_parser::null()); }
  bool boolean(bool value) { return Count(json_sax_dom_parser::boolean(value)); }
  bool number_integer(Json::number_integer_t value) {
    return Count(json_sax_dom_parser::number_integer(value));
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    return Count(json_sax_dom_parser::number_unsigned(value));
  }
  bool number_float(Json::number_float_t value, const Json::string_t& text) {
    return Count(json_sax_dom_parser::number_float(value, text));
  }
  bool string(Json::string_t& value) { return Count(json_sax_dom_parser::string(value)); }
  bool binary(Json::binary_t& value) { return Count(json_sax_dom_parser::binary(value)); }

  bool tooDeep() const { return _tooDeep; }
  // Where the container past the cap starts: nodes[0].children[2].
  std::string Path() const {
    std::string path;
    for (const Step& step : _steps) {
      if (&step == &_steps.back()) break;  // the container that went past the cap
      if (step.inArray) {
        path += '[' + std::to_string(step.index) + ']';
      } else {
        if (!path.empty()) path += '.';
        path += step.key;
      }
    }
    return path;
  }

 private:
  struct Step {
    bool inArray = false;
    size_t index = 0;
    std::string key;
  };

  bool Enter(bool array) {
    _steps.push_back({array, 0, {}});
    if (_steps.size() > static_cast<size_t>(JsonReader::kMaxDepth)) {
      _tooDeep = true;
      return false;
    }
    return true;
  }
  void Leave() {
    _steps.pop_back();
    Count(true);
  }
  bool Count(bool keepGoing) {
    if (!_steps.empty() && _steps.back().inArray) ++_steps.back().index;
    return keepGoing;
  }

  std::vector<Step> _steps;
  bool _tooDeep = false;
};

}  // namespace

Json JsonReader::Parse(std::string_view text) {
  Json result;
  DepthLimitedBuilder builder(result);
  try {
    Json::sax_parse(text, &builder);
  } catch (const Json::parse_error& error) {
    // nlohmann counts bytes from 1, like its columns; the byte helps with one-line files.
    throw Error("malformed JSON at byte " + std::to_string(error.byte) + ": " + error.what());
  } catch (const Json::exception& error) {
    // The parser reports a number too large for a double (1e400) as out_of_range, not as a parse error.
    throw Error(std::string("malformed JSON: ") + error.what());
  }
  if (builder.tooDeep())
    throw Error("nested deeper than " + std::to_string(kMaxDepth) + " levels at " +
                (builder.Path().empty() ? std::string("the top") : builder.Path()));
  return result;
}

}  // namespace engine

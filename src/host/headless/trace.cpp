/*
 * Turns host events into one-line JSON texts and hands them to a sink. A visitor first picks the
 * kind and the fields of an event, then the line is put together with the kind and the time in
 * front, and the sink gets it without a line end. Texts in the package's characters are converted
 * to UTF-8 on the way, as JSON requires.
 */
#include "host/headless/trace.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "host/input/key_names.h"
#include "host/text/charset.h"

namespace cobalt {

namespace {

using nlohmann::json;

// The event's kind and its fields; the fields come out in the order of their names.
struct Fields {
  const char* kind;
  json fields = json::object();
};

// std::visit needs an overload for every event type, so a new event without one here does not
// compile.
Fields fieldsOf(const HostEvent& event) {
  struct Visitor {
    Fields operator()(const event::Start& e) { return {"start", {{"program", e.program}}}; }
    Fields operator()(const event::Mode& e) { return {"mode", {{"mode", e.mode}, {"width", e.width}}}; }
    Fields operator()(const event::Cls&) { return {"cls"}; }
    Fields operator()(const event::Print& e) {
      return {"print", {{"row", e.row}, {"col", e.column}, {"text", toUtf8(e.text)}}};
    }
    Fields operator()(const event::Beep&) { return {"beep"}; }
    Fields operator()(const event::Tone& e) { return {"tone", {{"freq", e.frequencyHz}, {"ticks", e.durationTicks}}}; }
    Fields operator()(const event::Tune& e) { return {"tune", {{"text", toUtf8(e.text)}}}; }
    Fields operator()(const event::Warning& e) { return {"warning", {{"message", e.message}}}; }
    Fields operator()(const event::PrinterLine& e) { return {"printer", {{"text", toUtf8(e.text)}}}; }
    // Shares the kind "printer" with single lines; a reader tells them apart by "document" and
    // "bytes" in place of "text".
    Fields operator()(const event::PrinterDocument& e) {
      return {"printer", {{"document", toUtf8(e.title)}, {"bytes", e.bytes}}};
    }
    Fields operator()(const event::Printed& e) {
      // Indexed by the number of the result, so the order must match that of the enumerators.
      static constexpr const char* kResults[] = {"sent", "saved", "opened", "refused"};
      return {"printed",
              {{"result", kResults[static_cast<int>(e.outcome.result)]},
               {"where", toUtf8(e.outcome.notice)},
               {"short", toUtf8(e.outcome.shortNotice)}}};
    }
    Fields operator()(const FileEvent& e) {
      Fields out{"file", {{"op", e.op}, {"name", toUtf8(e.name)}}};
      // The field is left out when no positive record number is given, so readers must not count
      // on it.
      if (e.record > 0) out.fields["record"] = e.record;
      return out;
    }
    Fields operator()(const event::Error& e) {
      Fields out{"error", {{"message", toUtf8(e.message)}}};
      if (!e.path.empty()) out.fields["path"] = e.path;
      if (!e.advice.empty()) out.fields["advice"] = toUtf8(e.advice);
      return out;
    }
    Fields operator()(const event::BigText& e) {
      return {"big", {{"x", e.x}, {"y", e.y}, {"colour", e.colour}, {"text", toUtf8(e.text)}}};
    }
    Fields operator()(const event::Chain& e) {
      // Parsing runs with exceptions off: a malformed block gives a discarded value and does not
      // throw through the code that told the event.
      return {"chain", {{"to", e.to}, {"block", json::parse(e.blockJson, nullptr, false)}}};
    }
    Fields operator()(const event::End& e) { return {"end", {{"code", e.code}}}; }
    Fields operator()(const event::Wait&) { return {"wait"}; }
    Fields operator()(const event::Stalled& e) { return {"stalled", {{"message", e.message}}}; }
    Fields operator()(const event::DriverError& e) {
      return {"driver-error", {{"message", e.message}, {"command", e.command}}};
    }
    Fields operator()(const event::ScreenRows& e) { return {"screen", textRowsJson(e.mode, e.rows)}; }
    Fields operator()(const event::Png& e) { return {"png", {{"path", e.path}}}; }
    Fields operator()(const event::Disk& e) { return {"disk", {{"folder", e.folder}}}; }
    Fields operator()(const event::Speak& e) { return {"speak", {{"text", toUtf8(e.text)}}}; }
    Fields operator()(const event::Tap& e) {
      Fields out{"tap"};
      // The host gives -1, -1 as the place of a keypad press, so the button's name replaces the
      // coordinates. The key is added afterwards because these assignments replace the whole
      // object.
      if (e.pad.empty()) out.fields = {{"x", e.x}, {"y", e.y}};
      else out.fields = {{"pad", e.pad}};
      out.fields["key"] = keyScriptName(e.key);
      return out;
    }
  };
  return std::visit(Visitor{}, event);
}

}  // namespace

json textRowsJson(int mode, const std::vector<std::string>& rows) {
  json texts = json::array();
  for (const auto& row : rows) texts.push_back(toUtf8(row));
  // The braces make an object, not an array, because each element is a pair that begins with a
  // string.
  return {{"mode", mode}, {"rows", texts}};
}

std::string traceLine(double time, const HostEvent& event) {
  const Fields fields = fieldsOf(event);
  // The ordered kind keeps the order of insertion, which puts "ev" and "t" first; the other fields
  // come from a plain json object, sorted by name.
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["ev"] = fields.kind;
  // Rounded to whole milliseconds: 1.23456 becomes 1.235.
  line["t"] = std::round(time * 1000.0) / 1000.0;
  for (auto& [key, value] : fields.fields.items()) line[key] = value;
  // An indent of -1 keeps everything on one line. The replace handler puts a substitute character
  // for bytes that are not UTF-8, where the default would throw.
  return line.dump(-1, ' ', false, json::error_handler_t::replace);
}

void JsonTrace::onEvent(double time, const HostEvent& event) { sink_(traceLine(time, event)); }

}  // namespace cobalt

// ScriptSource: the lines of a script, from a file or from standard input ("-"), read without blocking
// the host: while no line is ready the host's idle callback runs every few milliseconds and may end the
// wait (a quit signal, a closed window).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace slugger {

class ScriptSource {
 public:
  // Opens the file, or standard input for "-". On failure Ok() is false and Error() says why.
  explicit ScriptSource(const std::string& path);
  ~ScriptSource();
  ScriptSource(const ScriptSource&) = delete;
  ScriptSource& operator=(const ScriptSource&) = delete;

  bool Ok() const { return _fd >= 0; }
  const std::string& Error() const { return _error; }
  // True once reading failed part-way (logged): the script did not run to its end.
  bool ReadFailed() const { return _readFailed; }

  // The next line without its line ending; empty at the end of the script, on a read error (logged)
  // or when `idle` returned false.
  std::optional<std::string> NextLine(const std::function<bool()>& idle);

 private:
  bool Fill(const std::function<bool()>& idle);

  int _fd = -1;
  bool _ownsFd = false;
  bool _atEnd = false;
  bool _readFailed = false;
  std::string _path;
  std::string _error;
  std::string _buffer;
};

}  // namespace slugger

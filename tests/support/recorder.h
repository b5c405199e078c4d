// A component that writes every lifecycle hook it receives into a shared journal, so tests can assert the
// order of hooks across objects as a contract.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace slugger::testing {

using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  explicit Recorder(Journal& journal) : _journal(journal) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const char* hook) { _journal.push_back(GetObject().Name() + ":" + hook); }
  Journal& _journal;
};

}  // namespace slugger::testing

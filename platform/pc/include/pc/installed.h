// The one object of a kind that the platform functions act on, as the PC's
// memory was the one there was: installed by the machine that holds it.
#pragma once

#include <cassert>

namespace quellmark {

template <class Object>
class Installed {
 public:
  void install(Object* object) { object_ = object; }
  Object& operator*() const {
    assert(object_ != nullptr);
    return *object_;
  }

 private:
  Object* object_ = nullptr;
};

}  // namespace quellmark

#pragma once
// The chart parts are shared objects that their owners may replace or drop
// between draws. Reaching through a missing one raises this error, which
// passes to whoever asked for the draw; what was drawn before it stays.

#include <memory>
#include <stdexcept>

namespace charts {

class NilObjectException : public std::runtime_error {
 public:
  NilObjectException() : std::runtime_error("NilObjectException: a chart part is missing") {}
};

// The object behind p, or the nil-object error when there is none.
template <class T>
T& Need(const std::shared_ptr<T>& p) {
  if (!p) throw NilObjectException();
  return *p;
}

}  // namespace charts

// ThreadSanitizer's suppressions for the whole thread-test program: one definition, since
// the runtime takes a single list. Libraries Debian builds without instrumentation keep
// their own synchronisation out of sight, so the memory calls made from inside them are
// not judged; our code around them is.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libcpp-httplib.so.0.11\n"  // the web service's HTTP library
         "called_from_lib:libjvm.so\n";             // the JVM of the JNI thread test
}
#endif

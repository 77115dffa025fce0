// Control of the stand-in publisher SDK in the JVM tests. Every call the game makes is
// recorded as one line: strings quoted, every character outside printable ASCII written
// as backslash, u and four hex digits, so a test sees the exact UTF-16 units that arrived.
// Answers and failures are set here, and the listener the game registered can be called
// from any thread.
package com.chatgame.standin;

import com.pelagor.common.AndroidListener;

import java.io.File;
import java.lang.ref.WeakReference;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

public final class StandInSdk {
  private static final List<String> calls = new ArrayList<>();
  private static final Map<String, String> answers = new HashMap<>();
  private static final Map<String, String> config = new HashMap<>();
  private static String throwOn = "";
  private static volatile AndroidListener listener;
  private static final List<WeakReference<Object>> handedOut = new ArrayList<>();

  private StandInSdk() {}

  public static synchronized void reset() {
    calls.clear();
    answers.clear();
    config.clear();
    throwOn = "";
    listener = null;
    handedOut.clear();
  }

  // Records one call; throws when the test asked this method (or "*", every method) to fail.
  public static synchronized void record(String method, Object... args) {
    StringBuilder line = new StringBuilder(method).append('(');
    for (int i = 0; i < args.length; ++i) {
      if (i > 0) line.append(", ");
      line.append(format(args[i]));
    }
    calls.add(line.append(')').toString());
    if (throwOn.equals(method) || throwOn.equals("*")) {
      throw new IllegalStateException("stand-in failure in " + method);
    }
  }

  // The calls recorded since the last take, one per line.
  public static synchronized String takeCalls() {
    String joined = String.join("\n", calls);
    calls.clear();
    return joined;
  }

  public static synchronized void throwOn(String method) {
    throwOn = method == null ? "" : method;
  }

  // An answer may be null: the SDK then answers null.
  public static synchronized void setAnswer(String method, String value) {
    answers.put(method, value);
  }

  public static synchronized boolean hasAnswer(String method) {
    return answers.containsKey(method);
  }

  public static synchronized String answer(String method) {
    return answers.get(method);
  }

  public static synchronized boolean flag(String method) {
    return "true".equals(answers.get(method));
  }

  public static synchronized void setConfig(String key, String value) {
    config.put(key, value);
  }

  // Null for a key the configuration lacks.
  public static synchronized String config(String key) {
    return config.get(key);
  }

  // Objects the SDK handed to the game, watched so a test can see the game let them go.
  public static synchronized void handOut(Object object) {
    handedOut.add(new WeakReference<>(object));
  }

  // How many handed-out objects are still reachable after a full collection.
  public static int reachableHandedOut() {
    for (int i = 0; i < 3; ++i) System.gc();
    synchronized (StandInSdk.class) {
      int n = 0;
      for (WeakReference<Object> ref : handedOut) n += ref.get() != null ? 1 : 0;
      return n;
    }
  }

  public static void setListener(AndroidListener l) {
    listener = l;
  }

  public static boolean hasListener() {
    return listener != null;
  }

  public static void callListener(int flag, int code, String errorMsg) {
    AndroidListener l = listener;
    if (l != null) l.onCallbackAdToMoxel(flag, code, errorMsg);
  }

  // `threads` new threads make `callsEach` listener calls each; returns once all have ended.
  public static void callListenerFromThreads(int threads, final int callsEach, final int flag, final int code,
                                             final String errorMsg) throws InterruptedException {
    Thread[] started = new Thread[threads];
    for (int t = 0; t < threads; ++t) {
      started[t] = new Thread(() -> {
        for (int i = 0; i < callsEach; ++i) callListener(flag, code, errorMsg);
      }, "stand-in-sdk-" + t);
      started[t].start();
    }
    for (Thread t : started) t.join();
  }

  // A class loader that sees only the classes in `classDir` (none for "") and the JDK's.
  public static ClassLoader isolatedLoader(String classDir) throws Exception {
    URL[] urls = classDir.isEmpty() ? new URL[0] : new URL[] {new File(classDir).toURI().toURL()};
    return new URLClassLoader(urls, null);
  }

  private static String format(Object value) {
    if (value == null) return "null";
    if (!(value instanceof String)) return String.valueOf(value);
    StringBuilder out = new StringBuilder("\"");
    for (char c : ((String) value).toCharArray()) {
      if (c == '"' || c == '\\') {
        out.append('\\').append(c);
      } else if (c < 32 || c > 126) {
        out.append(String.format("\\u%04x", (int) c));
      } else {
        out.append(c);
      }
    }
    return out.append('"').toString();
  }
}

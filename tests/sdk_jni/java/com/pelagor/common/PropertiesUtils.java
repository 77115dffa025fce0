// Stand-in of the SDK's configuration reader: answers what the test set, null for the rest.
package com.pelagor.common;

import com.chatgame.standin.StandInSdk;

public final class PropertiesUtils {
  private PropertiesUtils() {}

  public static String getBasicConfigValueFromAssets(String key) {
    StandInSdk.record("getBasicConfigValueFromAssets", key);
    return StandInSdk.config(key);
  }
}

// Stand-in of an older publisher SDK's bridge class: it has no splash ad, policy page, guide
// steps, user level or cloud configuration, and its videoIsReady answers an int. The game
// must log what is missing and go on.
package com.pelagor.common;

import android.app.Activity;
import com.chatgame.standin.StandInSdk;

public final class VantuGamingSDKBridge {
  private static final VantuGamingSDKBridge instance = new VantuGamingSDKBridge();

  private VantuGamingSDKBridge() {}

  public static VantuGamingSDKBridge getInstance() {
    StandInSdk.record("getInstance");
    return instance;
  }

  public static void setLogEnabled(boolean enabled) {
    StandInSdk.record("setLogEnabled", enabled);
  }

  public void setAndroidListener(AndroidListener listener) {
    StandInSdk.record("setAndroidListener", listener);
    StandInSdk.setListener(listener);
  }

  public void initSDK(Activity activity, String appId, String appKey) {
    StandInSdk.record("initSDK", activity, appId, appKey);
  }

  public void loadVideoAd(String placementId) {
    StandInSdk.record("loadVideoAd", placementId);
  }

  public void showVideo(String placementKey) {
    StandInSdk.record("showVideo", placementKey);
  }

  public int videoIsReady() {
    StandInSdk.record("videoIsReady");
    return 1;
  }

  public void loadInterstitialAd(String placementId) {
    StandInSdk.record("loadInterstitialAd", placementId);
  }

  public void showInterstitialAd(String placementKey) {
    StandInSdk.record("showInterstitialAd", placementKey);
  }

  public boolean interstitialIsReady() {
    StandInSdk.record("interstitialIsReady");
    return true;
  }

  public boolean canShowInterstitial(String key) {
    StandInSdk.record("canShowInterstitial", key);
    return true;
  }

  public void onEnterGame() {
    StandInSdk.record("onEnterGame");
  }

  public void onEnterLaunchLoading() {
    StandInSdk.record("onEnterLaunchLoading");
  }

  public void startLevel(String level) {
    StandInSdk.record("startLevel", level);
  }

  public void finishLevel(String level) {
    StandInSdk.record("finishLevel", level);
  }

  public void failLevel(String level) {
    StandInSdk.record("failLevel", level);
  }

  public void event(String eventId) {
    StandInSdk.record("event", eventId);
  }

  public void eventMap(String eventId, String attributesJson) {
    StandInSdk.record("eventMap", eventId, attributesJson);
  }

  @Override
  public String toString() {
    return "VantuGamingSDKBridge (old)";
  }
}

// Every name the bridge uses on the Java side of the publisher SDK, with the JNI signature
// that fixes each method's argument order and types. A JNI backend reads them from here only.
#pragma once

namespace chatgame::pelagor_java {

struct JavaMethod {
  const char* name;
  const char* signature;  // JNI type signature: argument types in call order, then the result
};

// Classes, as dotted Java names (a JNI lookup wants '/' for '.').
inline constexpr const char* kBridgeClass = "com.pelagor.common.VantuGamingSDKBridge";
inline constexpr const char* kListenerInterface = "com.pelagor.common.AndroidListener";
inline constexpr const char* kPropertiesUtilsClass = "com.pelagor.common.PropertiesUtils";
// The engine's Android player class and its static field holding the current activity.
inline constexpr const char* kPlayerClass = "com.chatgame.engine.GamePlayerActivity";
inline constexpr JavaMethod kCurrentActivityField{"currentActivity", "Landroid/app/Activity;"};

// Static methods of the bridge class.
inline constexpr JavaMethod kGetInstance{"getInstance", "()Lcom/pelagor/common/VantuGamingSDKBridge;"};
inline constexpr JavaMethod kSetLogEnabled{"setLogEnabled", "(Z)V"};

// Static method of PropertiesUtils: the SDK's configuration value for a key.
inline constexpr JavaMethod kGetBasicConfigValueFromAssets{"getBasicConfigValueFromAssets",
                                                           "(Ljava/lang/String;)Ljava/lang/String;"};

// The one method of the listener interface: flag, code, errorMsg (errorMsg may be null).
inline constexpr JavaMethod kOnCallbackAdToMoxel{"onCallbackAdToMoxel", "(IILjava/lang/String;)V"};

// Instance methods of the bridge object: ads.
inline constexpr JavaMethod kSetAndroidListener{"setAndroidListener", "(Lcom/pelagor/common/AndroidListener;)V"};
inline constexpr JavaMethod kInitSDK{"initSDK", "(Landroid/app/Activity;Ljava/lang/String;Ljava/lang/String;)V"};
inline constexpr JavaMethod kSetSplashPlacementId{"setSplashPlacementId", "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kLoadVideoAd{"loadVideoAd", "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kShowVideo{"showVideo", "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kVideoIsReady{"videoIsReady", "()Z"};
inline constexpr JavaMethod kLoadInterstitialAd{"loadInterstitialAd", "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kShowInterstitialAd{"showInterstitialAd", "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kInterstitialIsReady{"interstitialIsReady", "()Z"};
inline constexpr JavaMethod kCanShowInterstitial{"canShowInterstitial", "(Ljava/lang/String;)Z"};
inline constexpr JavaMethod kShowPolicyPage{"showPolicyPage", "()V"};
inline constexpr JavaMethod kCloseSplashAd{"closeSplashAd", "(Z)V"};

// Instance methods of the bridge object: analytics and cloud configuration.
inline constexpr JavaMethod kOnEnterGame{"onEnterGame", "()V"};
inline constexpr JavaMethod kOnEnterLaunchLoading{"onEnterLaunchLoading", "()V"};
inline constexpr JavaMethod kOnUserGuideStep{"onUserGuideStep", "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kSetUserLevel{"setUserLevel", "(I)V"};
inline constexpr JavaMethod kStartLevel{"startLevel", "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kFinishLevel{"finishLevel", "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kFailLevel{"failLevel", "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kEvent{"event", "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kEventMap{"eventMap", "(Ljava/lang/String;Ljava/lang/String;)V"};
inline constexpr JavaMethod kGetCloudConfig{"getCloudConfig", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"};

}  // namespace chatgame::pelagor_java

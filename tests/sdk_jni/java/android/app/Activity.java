// Stand-in of Android's Activity, only so the SDK's signatures resolve on a desktop JVM.
package android.app;

public class Activity {
  private final String name;

  public Activity(String name) {
    this.name = name;
  }

  @Override
  public String toString() {
    return "Activity[" + name + "]";
  }
}

package ravelwick.sdk;

/** A phone for the tests. Its device id tells what it has been asked to do; it has no dialler. */
public final class ZeduVID {
    private static final StringBuilder calls = new StringBuilder();

    static {
        System.load(System.getProperty("vedo.library"));
    }

    static native void nativeOnGetPartnerIDComplete(String id);
    static native void nativeOnGetDeeplinkComplete(String link);
    static native void nativeOnGetTokenAcountKitComplete(String code);

    public static void start() {
        nativeOnGetPartnerIDComplete(null);
        nativeOnGetDeeplinkComplete("vedo://chắn/🀄");
    }

    public static String getDeviceID() {
        return calls.toString();
    }

    public static String getAdvertisingIdInfo() {
        throw new SecurityException("The player has opted out");
    }

    public static void sendSMS(String phone, String text) {
        calls.append("sms " + phone + " " + text + " " + text.codePointCount(0, text.length()) + ";");
    }

    public static void logPurchase(int amount) {
        calls.append("purchase " + amount + ";");
    }

    public static void verifyAccountKit() {
        nativeOnGetTokenAcountKitComplete("code 1");
    }

    public static void logoutAccountKit() {
        calls.append("logout;");
    }
}

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Gönder</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 - Konuşma</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>Yeni iletiler ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>Konuşmayı &amp;farklı kaydet...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;es</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tümünü seç</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Eylemler</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>&amp;Titreşim gönder</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>İfade &amp;ekle...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>&amp;Her zaman üstte</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>&amp;Önceki iletileri göster</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Seçenekler...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>İfadeler</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>Titreşim gönder</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>Buraya ileti gönderme izniniz yok.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>%Ln abone</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>%Ln üye</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln online</source>
        <translation>
            <numerusform>%Ln çevrimiçi</numerusform>
        </translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Uzakta</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>bot</source>
        <translation>bot</translation>
    </message>
    <message>
        <source>online</source>
        <translation>çevrimiçi</translation>
    </message>
    <message>
        <source>last seen recently</source>
        <translation>son görülme yakın zamanda</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>son görülme bir hafta içinde</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>son görülme bir ay içinde</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>son görülme uzun zaman önce</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>son görülme az önce</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>son görülme %n dakika önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>son görülme %n saat önce</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>son görülme dün %1</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>son görülme %1</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 ileti yazıyor.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>İleti gönderilemedi: %1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>Bu kadar sık titreşim gönderemezsiniz.</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>İletiyi sil</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>Bu ileti artık silinemez.</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>Bu ileti silinsin mi?</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>Herkes için de sil</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>%1 için de sil</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>Herkes için silinecek.</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>Yalnızca sizin için silinecek.</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>%1 ile konuşma</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>Konuşmayı kaydet</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Metin dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>Konuşma kaydedilemedi.</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>Titreşim gönderdiniz.</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 size titreşim gönderdi.</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(düzenlendi)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>Son ileti %2 tarihinde saat %1&apos;de alındı.</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>Önceki iletiler yükleniyor...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 diyor ki:</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>Bu dosya bir video olmadığından açılmadı.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>İndiriliyor...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>Çevrimiçi değil</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>Okunmamış ileti yok</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>&amp;Anlık ileti gönder</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>Kanaldan ay&amp;rıl</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>Gruptan ay&amp;rıl</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>Konuşmayı &amp;sil</translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation>Engeli &amp;kaldır</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Engelle</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>Kişiyi &amp;sil</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Konuşmayı sil</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>%1 ile konuşma silinsin mi?
İletileri tüm cihazlarınızda sizin için silinecek.</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>Kanaldan ayrıl</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>%1 kanalından ayrılınsın mı?</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Gruptan ayrıl</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>%1 grubundan ayrılınsın mı?</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (çevrimiçi)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>Anlık ileti gönder</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>Kişiyi seçin:</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Engellendi</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 okunmamış ileti</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 okunmamış ileti</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>Kişiler yükleniyor...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>Henüz hiç kişiniz veya konuşmanız yok.

Kişiler menüsündeki Kişi ekle... ile bir kişi ekleyin ya da Telegram&apos;dan birine yazın.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>Oturum açılıyor...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>Oturum kapatılıyor...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>Sohbete başlamak için telefon numaranızı girin</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>Telefon numarası, ör. +90 532 123 45 67</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>Şu &amp;durumla oturum aç:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Çevrimdışı görün</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Beni hatırla</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>&amp;Otomatik oturum aç</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>Oturum &amp;aç</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>QR koduyla oturum aç</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Quillor web sitesi</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>Adınız değiştirilemedi:
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>Kişi ekle</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>Eklemek istediğiniz kişinin telefon numarasını ülke koduyla girin (örneğin +90 532 123 45 67).</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>&amp;Telefon numarası:</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>&amp;Ad:</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>&amp;Soyadı:</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>Adımı değiştir</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>Telegram kişilerinizin gördüğü ad budur.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor, Telegram ağına bağlı bir anlık mesajlaşma istemcisidir.&lt;/p&gt;&lt;p&gt;Telif hakkı &amp;copy; 2024 Quillor geliştiricileri. Tüm hakları saklıdır.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>Quillor hakkında</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>&amp;Oturum aç...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Oturumu &amp;kapat</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>&amp;Durumum</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>Ç&amp;evrimiçi</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>Çevrimdışı &amp;görün</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>Adımı değiş&amp;tir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>K&amp;apat</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Kişiler</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>&amp;Kişi ekle...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>&amp;Anlık ileti gönder...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>Arşivlenmiş sohbetleri &amp;göster</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>&amp;Her zaman üstte</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Seçenekler...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>Quillor &amp;web sitesi</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>Quillor &amp;hakkında</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>&amp;Qt hakkında</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>Arşivlenmiş sohbetleri göster</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>Arşivlenmiş sohbetleri bir parolayla korumak ister misiniz? Onları her göstermek istediğinizde sorulacak.</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>&amp;Parola belirle...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Şimdi değil</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Bir daha sorma</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tümünü seç</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>İletiyi &amp;sil...</translation>
    </message>
</context>
<context>
    <name>MyStatus</name>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Uzakta</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Çevrimdışı görün</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>Durumum:</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>Adımı değiştir...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1
az önce oturum açtı.</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 diyor ki:
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1
size titreşim gönderdi.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Gizlilik</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temalar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>Masaüstünde oturum açınca Quillor&apos;u &amp;başlat</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>Açılır bildirimler</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>Kişiler oturum açınca veya ileti gönderince &amp;bildirim göster</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sesler</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>&amp;Ses çal</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>Bir kişi oturum açınca ses ç&amp;al</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>Beni &quot;&amp;Uzakta&quot; göster:</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>dakika işlem yapılmayınca</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Arşivlenmiş sohbetler</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>&amp;Parolayla koru...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>Parolayı &amp;değiştir...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>Parolayı &amp;kaldır...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>Parolayla korunuyor.</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>Korunmuyor.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Parolayı değiştir</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Parolayı kaldır</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>Arşivlenmiş sohbetleri koru</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>Arşivlenmiş sohbetleri her göstermek istediğinizde sorulacak.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Parola:</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Yineleyin:</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>Arşivlenmiş sohbetlerin parolası:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>Parola yanlış.</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>Silinmiş hesap</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Kullanıcı %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kişiler</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>Diğer kişiler</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>Gruplar</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>Diğer sohbetler</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Arşivlenmiş sohbetler</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>Oturum açılamadı:
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>Kişileriniz yüklenemedi:
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>Kişi eklenemedi:
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 bu numarayla bir Telegram hesabına sahip değil.</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>Kişi engellenemedi:
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>Kişinin engeli kaldırılamadı:
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>Kanaldan ayrılınamadı:
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>Gruptan ayrılınamadı:
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>İleti silinemedi:
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>Konuşma silinemedi:
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>Kişi silinemedi:
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[Anket: %1]</translation>
    </message>
    <message>
        <source>[Photo]</source>
        <translation>[Fotoğraf]</translation>
    </message>
    <message>
        <source>[Video]</source>
        <translation>[Video]</translation>
    </message>
    <message>
        <source>[GIF]</source>
        <translation>[GIF]</translation>
    </message>
    <message>
        <source>[Sticker %1]</source>
        <translation>[Çıkartma %1]</translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation>[Sesli ileti]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[Görüntülü ileti]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[Ses]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[Dosya: %1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Konum]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[Kişi]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[Arama]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[Desteklenmeyen ileti]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonim</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>QR koduyla oturum aç</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>Telefonunuzda Telegram&apos;ı açın, Ayarlar → Cihazlar → Masaüstü Cihazı Bağla&apos;ya gidin ve bu kodu tarayın.</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>Telegram oturumu %1 konumuna kaydedilemedi.</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>Oturum açmak için telefon numaranızı girin.</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>Telegram kitaplığı başlatılamadı:
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>QR koduyla oturum açma başlatılamadı:
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>Telegram %1 telefon numarasını kabul etmedi:
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>%1 numarasının Telegram hesabı yok. Önce resmî Telegram uygulamasıyla hesap oluşturun.</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>Telegram, Quillor&apos;un henüz desteklemediği bir oturum açma adımı istiyor (%1).</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>Telegram oturumunuz kapatıldı.</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>Oturum aç...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>Telegram, diğer cihazlarınızdaki Telegram uygulamasına bir kod gönderdi.</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>Telegram, %1 numarasına SMS ile bir kod gönderdi.</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>Telegram, kodu söylemek için %1 numarasını arıyor.</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>Telegram size bir oturum açma kodu gönderdi.</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Kod:</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>Kod yanlış. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>Hesabınızda iki adımlı doğrulama var. Parolanızı girin.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>İpucu: %1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>Parola yanlış. Yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>Quillor&apos;un görünümünü seçin. Değişiklik hemen uygulanır.</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>Sistem görünümü, Quillor yeniden açıldığında tamamen geri gelir.</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>&amp;Tema klasörünü aç</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>Bir temayı yüklemek için klasörünü buraya kopyalayın.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>Quillor&apos;u &amp;aç</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Oturum açılıyor...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Çevrimdışı görün</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Uzakta</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 okunmamış ileti</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 okunmamış ileti</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Oturum açılmadı</translation>
    </message>
</context>
</TS>

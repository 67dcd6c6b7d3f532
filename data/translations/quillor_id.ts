<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Kirim</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 - Percakapan</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>Pesan baru ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>Simpan percakapan se&amp;bagai...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tutup</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Sunting</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Urungkan</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>U&amp;langi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>P&amp;otong</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Tempel</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Hapus</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Pilih semu&amp;a</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Tindakan</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>Kirim &amp;colekan</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>Sisipkan &amp;emotikon...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Alat</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Selalu di &amp;atas</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>Tampilkan pesan se&amp;belumnya</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opsi...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Emotikon</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>Kirim colekan</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>Anda tidak punya izin untuk mengirim pesan di sini.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>%Ln pelanggan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>%Ln anggota</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln online</source>
        <translation>
            <numerusform>%Ln online</numerusform>
        </translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Tidak di tempat</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>bot</source>
        <translation>bot</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>last seen recently</source>
        <translation>terakhir dilihat baru-baru ini</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>terakhir dilihat dalam seminggu</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>terakhir dilihat dalam sebulan</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>terakhir dilihat sudah lama</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>terakhir dilihat baru saja</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>terakhir dilihat %n menit lalu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>terakhir dilihat %n jam lalu</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>terakhir dilihat kemarin pukul %1</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>terakhir dilihat pada %1</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 sedang mengetik pesan.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Pesan tidak dapat dikirim: %1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>Anda tidak dapat mengirim colekan sesering itu.</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Hapus pesan</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>Pesan ini tidak dapat dihapus lagi.</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>Hapus pesan ini?</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>Hapus juga untuk semua orang</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>Hapus juga untuk %1</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>Pesan akan dihapus untuk semua orang.</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>Pesan hanya akan dihapus untuk Anda.</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>Percakapan dengan %1</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>Simpan percakapan</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Berkas teks (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>Percakapan tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>Anda telah mengirim colekan.</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 mengirimi Anda colekan.</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(disunting)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>Pesan terakhir diterima pukul %1 pada %2.</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>Memuat pesan sebelumnya...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 berkata:</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>Berkas ini bukan video, jadi tidak dibuka.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Mengunduh...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>Tidak online</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>Tidak ada pesan belum dibaca</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>Kirim &amp;pesan instan</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>&amp;Tinggalkan kanal</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>&amp;Tinggalkan grup</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>&amp;Hapus percakapan</translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation>Buka &amp;blokir</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Blokir</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>&amp;Hapus kontak</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Hapus percakapan</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>Hapus percakapan dengan %1?
Pesan-pesannya akan dihapus untuk Anda di semua perangkat Anda.</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>Tinggalkan kanal</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>Tinggalkan kanal %1?</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Tinggalkan grup</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>Tinggalkan grup %1?</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (online)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>Kirim pesan instan</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>Pilih kontak:</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Diblokir</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 pesan belum dibaca</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 pesan belum dibaca</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>Memuat kontak...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>Anda belum punya kontak atau percakapan.

Tambahkan kontak dengan Tambah kontak... di menu Kontak, atau kirim pesan kepada seseorang dari Telegram.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>Sedang masuk...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>Sedang keluar...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>Masukkan nomor telepon Anda untuk mulai mengobrol</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>Nomor telepon, mis. +62 812 3456 7890</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>Masuk &amp;sebagai:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Tampil offline</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Ingat saya</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>Masuk &amp;otomatis</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Masuk</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Masuk dengan kode QR</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Situs web Quillor</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>Nama Anda tidak dapat diubah:
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>Tambah kontak</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>Masukkan nomor telepon orang yang ingin Anda tambahkan, beserta kode negaranya (misalnya +62 812 3456 7890).</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>Nomor &amp;telepon:</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>Nama &amp;depan:</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>Nama &amp;belakang:</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>Ubah nama saya</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>Nama inilah yang dilihat kontak Telegram Anda.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor adalah klien pesan instan yang terhubung ke jaringan Telegram.&lt;/p&gt;&lt;p&gt;Hak cipta &amp;copy; 2024 para pengembang Quillor. Hak cipta dilindungi undang-undang.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>Tentang Quillor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>&amp;Masuk...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Keluar dari a&amp;kun</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>&amp;Status saya</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;Online</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>Tampil o&amp;ffline</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>Ubah &amp;nama saya...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tutup</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>K&amp;eluar</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Kontak</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>&amp;Tambah kontak...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>Kirim &amp;pesan instan...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>Tampilkan obrolan a&amp;rsip</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Alat</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Selalu di &amp;atas</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opsi...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ban&amp;tuan</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>Situs &amp;web Quillor</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>&amp;Tentang Quillor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Tentang &amp;Qt</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>Tampilkan obrolan arsip</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>Lindungi obrolan arsip dengan kata sandi? Kata sandi akan diminta setiap kali Anda ingin menampilkannya.</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>&amp;Atur kata sandi...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Nanti saja</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Jangan tanya lagi</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Pilih semu&amp;a</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>&amp;Hapus pesan...</translation>
    </message>
</context>
<context>
    <name>MyStatus</name>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Tidak di tempat</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Tampil offline</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>Status saya:</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>Ubah nama saya...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1
baru saja masuk.</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 berkata:
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1
mengirimi Anda colekan.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opsi</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privasi</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Saat memulai</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>&amp;Jalankan Quillor saat saya masuk ke desktop</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>Pemberitahuan pop-up</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>Tampilkan &amp;pemberitahuan saat kontak masuk atau mengirim pesan</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suara</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>Putar &amp;suara</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>Putar suara saat kontak &amp;masuk</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>Tampilkan saya &quot;&amp;Tidak di tempat&quot; setelah</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>menit tidak aktif</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Obrolan arsip</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>Lindungi dengan &amp;kata sandi...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>&amp;Ubah kata sandi...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>&amp;Hapus kata sandi...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>Dilindungi kata sandi.</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>Tidak dilindungi.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Ubah kata sandi</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Hapus kata sandi</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>Lindungi obrolan arsip</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>Kata sandi akan diminta setiap kali Anda ingin menampilkan obrolan arsip.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Kata sandi:</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Ulangi:</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>Kata sandi obrolan arsip:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>Kata sandi salah.</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>Akun terhapus</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Pengguna %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontak</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>Kontak lain</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>Obrolan lain</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Obrolan arsip</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>Tidak dapat masuk:
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>Tidak dapat memuat kontak Anda:
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>Tidak dapat menambahkan kontak:
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 tidak punya akun Telegram dengan nomor itu.</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>Tidak dapat memblokir kontak:
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>Tidak dapat membuka blokir kontak:
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>Tidak dapat meninggalkan kanal:
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>Tidak dapat meninggalkan grup:
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>Tidak dapat menghapus pesan:
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>Tidak dapat menghapus percakapan:
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>Tidak dapat menghapus kontak:
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[Polling: %1]</translation>
    </message>
    <message>
        <source>[Photo]</source>
        <translation>[Foto]</translation>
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
        <translation>[Stiker %1]</translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation>[Pesan suara]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[Pesan video]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[Audio]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[Berkas: %1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Lokasi]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[Kontak]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[Panggilan]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[Pesan tidak didukung]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonim</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Masuk dengan kode QR</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>Buka Telegram di ponsel Anda, buka Pengaturan → Perangkat → Tautkan Perangkat Desktop, lalu pindai kode ini.</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>Tidak dapat menyimpan sesi Telegram di %1.</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>Masukkan nomor telepon Anda untuk masuk.</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>Tidak dapat menjalankan pustaka Telegram:
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>Tidak dapat memulai proses masuk dengan kode QR:
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>Telegram tidak menerima nomor telepon %1:
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>Nomor %1 tidak punya akun Telegram. Buat akunnya dulu dengan aplikasi Telegram resmi.</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>Telegram meminta langkah masuk yang belum didukung Quillor (%1).</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>Sesi Telegram Anda telah ditutup.</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>Masuk...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>Telegram telah mengirim kode ke aplikasi Telegram di perangkat Anda yang lain.</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>Telegram telah mengirim kode lewat SMS ke %1.</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>Telegram sedang menelepon %1 untuk memberi tahu kodenya.</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>Telegram telah mengirimi Anda kode masuk.</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Kode:</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>Kode salah. Coba lagi.</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>Akun Anda menggunakan verifikasi dua langkah. Masukkan kata sandi Anda.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Petunjuk: %1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>Kata sandi salah. Coba lagi.</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>Pilih tampilan Quillor. Perubahan langsung diterapkan.</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>Tampilan sistem pulih sepenuhnya saat Quillor dibuka kembali.</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>&amp;Buka folder tema</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>Salin folder tema ke sini untuk memasangnya.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>&amp;Buka Quillor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>K&amp;eluar</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Sedang masuk...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Tampil offline</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Tidak di tempat</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 pesan belum dibaca</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 pesan belum dibaca</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Belum masuk</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Gửi</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 - Cuộc trò chuyện</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>Tin nhắn mới ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>&amp;Lưu cuộc trò chuyện thành...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Đón&amp;g</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Sửa</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Hoàn tác</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Làm lại</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Cắt</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Sao ché&amp;p</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Dán</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Xóa</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Chọn &amp;tất cả</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Hành động</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>Gửi &amp;rung</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>Chèn biểu tượng &amp;cảm xúc...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Công cụ</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Luôn ở &amp;trên cùng</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>Hiện tin nhắn &amp;cũ hơn</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>Tù&amp;y chọn...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Biểu tượng cảm xúc</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>Gửi rung</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>Bạn không có quyền gửi tin nhắn ở đây.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>%Ln người đăng ký</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>%Ln thành viên</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln online</source>
        <translation>
            <numerusform>%Ln đang trực tuyến</numerusform>
        </translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Vắng mặt</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message>
        <source>bot</source>
        <translation>bot</translation>
    </message>
    <message>
        <source>online</source>
        <translation>trực tuyến</translation>
    </message>
    <message>
        <source>last seen recently</source>
        <translation>truy cập gần đây</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>truy cập trong tuần qua</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>truy cập trong tháng qua</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>truy cập từ lâu</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>vừa mới truy cập</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>truy cập %n phút trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>truy cập %n giờ trước</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>truy cập hôm qua lúc %1</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>truy cập ngày %1</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 đang soạn tin nhắn.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Không gửi được tin nhắn: %1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>Bạn không thể gửi rung liên tục như vậy.</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Xóa tin nhắn</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>Tin nhắn này không còn xóa được nữa.</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>Xóa tin nhắn này?</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>Xóa cả với mọi người</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>Xóa cả với %1</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>Tin nhắn sẽ bị xóa với mọi người.</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>Tin nhắn chỉ bị xóa với bạn.</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>Cuộc trò chuyện với %1</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>Lưu cuộc trò chuyện</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tệp văn bản (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>Không lưu được cuộc trò chuyện.</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>Bạn đã gửi rung.</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 đã gửi rung cho bạn.</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(đã sửa)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>Tin nhắn cuối nhận lúc %1 ngày %2.</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>Đang tải tin nhắn cũ hơn...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 nói:</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>Tệp này không phải video nên không được mở.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Đang tải xuống...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>Không trực tuyến</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>Không có tin nhắn chưa đọc</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>Gửi tin &amp;nhắn tức thì</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>&amp;Rời kênh</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>&amp;Rời nhóm</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>&amp;Xóa cuộc trò chuyện</translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation>&amp;Bỏ chặn</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Chặn</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>&amp;Xóa liên hệ</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Xóa cuộc trò chuyện</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>Xóa cuộc trò chuyện với %1?
Các tin nhắn trong đó sẽ bị xóa với bạn trên mọi thiết bị của bạn.</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>Rời kênh</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>Rời kênh %1?</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Rời nhóm</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>Rời nhóm %1?</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (trực tuyến)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>Gửi tin nhắn tức thì</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>Chọn liên hệ:</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Đã chặn</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 tin nhắn chưa đọc</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 tin nhắn chưa đọc</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>Đang tải danh bạ...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>Bạn chưa có liên hệ hay cuộc trò chuyện nào.

Hãy thêm liên hệ bằng Thêm liên hệ... trong menu Danh bạ, hoặc nhắn tin cho ai đó từ Telegram.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>Đang đăng nhập...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>Đang đăng xuất...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>Nhập số điện thoại của bạn để bắt đầu trò chuyện</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>Số điện thoại, ví dụ +84 912 345 678</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>Đăng nhập &amp;với trạng thái:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Hiện ngoại tuyến</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Ghi nhớ tôi</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>Tự động đăng nhậ&amp;p</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>Đăng &amp;nhập</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Đăng nhập bằng mã QR</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Trang web Quillor</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>Không đổi được tên của bạn:
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>Thêm liên hệ</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>Nhập số điện thoại của người bạn muốn thêm, kèm mã quốc gia (ví dụ +84 912 345 678).</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>&amp;Số điện thoại:</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>&amp;Tên:</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>&amp;Họ:</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>Đổi tên của tôi</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>Đây là tên mà các liên hệ Telegram của bạn nhìn thấy.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor là ứng dụng nhắn tin tức thì kết nối với mạng Telegram.&lt;/p&gt;&lt;p&gt;Bản quyền &amp;copy; 2024 các nhà phát triển Quillor. Mọi quyền được bảo lưu.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>Giới thiệu Quillor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>Đăng &amp;nhập...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Đăng &amp;xuất</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>&amp;Trạng thái của tôi</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;Trực tuyến</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>Hiện &amp;ngoại tuyến</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>Đổ&amp;i tên của tôi...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Đón&amp;g</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>T&amp;hoát</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Danh bạ</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>Thê&amp;m liên hệ...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>Gửi tin nhắn tứ&amp;c thì...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>Hiện cuộc trò chuyện đã &amp;lưu trữ</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Công cụ</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Luôn ở &amp;trên cùng</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>Tù&amp;y chọn...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>Trang &amp;web Quillor</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>&amp;Giới thiệu Quillor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Giới thiệu &amp;Qt</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>Hiện cuộc trò chuyện đã lưu trữ</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>Bạn có muốn bảo vệ các cuộc trò chuyện đã lưu trữ bằng mật khẩu không? Mật khẩu sẽ được hỏi mỗi lần bạn muốn hiện chúng.</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>Đặt &amp;mật khẩu...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>Để &amp;sau</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Không hỏi lại</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>Sao ché&amp;p</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Chọn &amp;tất cả</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>&amp;Xóa tin nhắn...</translation>
    </message>
</context>
<context>
    <name>MyStatus</name>
    <message>
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Vắng mặt</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Hiện ngoại tuyến</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>Trạng thái của tôi:</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>Đổi tên của tôi...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1
vừa đăng nhập.</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 nói:
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1
đã gửi rung cho bạn.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Quyền riêng tư</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Khởi động</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>&amp;Khởi động Quillor khi tôi đăng nhập vào máy</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>Thông báo bật lên</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>Hiện thông &amp;báo khi liên hệ đăng nhập hoặc gửi tin nhắn</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Âm thanh</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>Phát â&amp;m thanh</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>Phát âm thanh khi liên hệ đăng &amp;nhập</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>Hiện tôi là &quot;&amp;Vắng mặt&quot; sau</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>phút không hoạt động</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Cuộc trò chuyện đã lưu trữ</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>Bảo vệ bằng &amp;mật khẩu...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>Đổ&amp;i mật khẩu...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>&amp;Gỡ mật khẩu...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>Đã được bảo vệ bằng mật khẩu.</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>Chưa được bảo vệ.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Đổi mật khẩu</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Gỡ mật khẩu</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>Bảo vệ cuộc trò chuyện đã lưu trữ</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>Mật khẩu sẽ được hỏi mỗi lần bạn muốn hiện các cuộc trò chuyện đã lưu trữ.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mật khẩu:</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Nhập lại:</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>Mật khẩu của các cuộc trò chuyện đã lưu trữ:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>Mật khẩu không đúng.</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>Tài khoản đã xóa</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Người dùng %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Danh bạ</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>Liên hệ khác</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>Nhóm</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kênh</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>Cuộc trò chuyện khác</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Cuộc trò chuyện đã lưu trữ</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>Không đăng nhập được:
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>Không tải được danh bạ của bạn:
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>Không thêm được liên hệ:
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 không có tài khoản Telegram với số đó.</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>Không chặn được liên hệ:
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>Không bỏ chặn được liên hệ:
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>Không rời được kênh:
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>Không rời được nhóm:
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>Không xóa được tin nhắn:
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>Không xóa được cuộc trò chuyện:
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>Không xóa được liên hệ:
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[Bình chọn: %1]</translation>
    </message>
    <message>
        <source>[Photo]</source>
        <translation>[Ảnh]</translation>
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
        <translation>[Nhãn dán %1]</translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation>[Tin nhắn thoại]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[Tin nhắn video]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[Âm thanh]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[Tệp: %1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Vị trí]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[Liên hệ]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[Cuộc gọi]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[Tin nhắn không được hỗ trợ]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Ẩn danh</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Đăng nhập bằng mã QR</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>Mở Telegram trên điện thoại, vào Cài đặt → Thiết bị → Liên kết thiết bị máy tính và quét mã này.</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>Không lưu được phiên Telegram vào %1.</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>Nhập số điện thoại của bạn để đăng nhập.</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>Không khởi động được thư viện Telegram:
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>Không bắt đầu được đăng nhập bằng mã QR:
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>Telegram không chấp nhận số điện thoại %1:
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>Số %1 không có tài khoản Telegram. Hãy tạo tài khoản trước bằng ứng dụng Telegram chính thức.</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>Telegram yêu cầu một bước đăng nhập mà Quillor chưa hỗ trợ (%1).</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>Phiên Telegram của bạn đã đóng.</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>Đăng nhập...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>Telegram đã gửi mã đến ứng dụng Telegram trên các thiết bị khác của bạn.</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>Telegram đã gửi mã qua SMS đến %1.</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>Telegram đang gọi đến %1 để đọc mã cho bạn.</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>Telegram đã gửi cho bạn mã đăng nhập.</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Mã:</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>Mã không đúng. Hãy thử lại.</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>Tài khoản của bạn có xác minh hai bước. Hãy nhập mật khẩu.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Gợi ý: %1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>Mật khẩu không đúng. Hãy thử lại.</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>Chọn giao diện cho Quillor. Thay đổi được áp dụng ngay.</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>Giao diện hệ thống được khôi phục hoàn toàn khi mở lại Quillor.</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>&amp;Mở thư mục giao diện</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>Sao chép thư mục của một giao diện vào đây để cài đặt.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>&amp;Mở Quillor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>T&amp;hoát</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Đang đăng nhập...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Hiện ngoại tuyến</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Vắng mặt</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 tin nhắn chưa đọc</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 tin nhắn chưa đọc</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Chưa đăng nhập</translation>
    </message>
</context>
</TS>

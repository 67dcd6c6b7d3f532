<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 - Conversation</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>New messages ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>&amp;Save Conversation As...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Actions</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>Send a &amp;Nudge</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>Insert an &amp;Emoticon...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Always o&amp;n Top</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>Show &amp;Earlier Messages</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Emoticons</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>Send a nudge</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>You don&apos;t have permission to send messages here.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>%Ln subscriber</numerusform>
            <numerusform>%Ln subscribers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>%Ln member</numerusform>
            <numerusform>%Ln members</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln online</source>
        <translation>
            <numerusform>%Ln online</numerusform>
            <numerusform>%Ln online</numerusform>
        </translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Away</translation>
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
        <translation>last seen recently</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>last seen within a week</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>last seen within a month</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>last seen a long time ago</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>last seen just now</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>last seen %n minute ago</numerusform>
            <numerusform>last seen %n minutes ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>last seen %n hour ago</numerusform>
            <numerusform>last seen %n hours ago</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>last seen yesterday at %1</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>last seen on %1</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 is typing a message.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>The message could not be sent: %1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>You can&apos;t send nudges so often.</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Delete message</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>This message can no longer be deleted.</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>Delete this message?</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>Also delete for everyone</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>Also delete for %1</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>It will be deleted for everyone.</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>It will only be deleted for you.</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>Conversation with %1</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>Save Conversation</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>The conversation could not be saved.</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>You have sent a nudge.</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 has sent you a nudge.</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(edited)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>Last message received at %1 on %2.</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>Loading earlier messages...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 says:</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>This file is not a video, so it was not opened.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloading...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>Not Online</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>No unread messages</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>Send an Instant &amp;Message</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>&amp;Leave channel</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>&amp;Leave group</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>&amp;Delete conversation</translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation>&amp;Unblock</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Block</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>&amp;Delete contact</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Delete conversation</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>Leave channel</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>Leave the channel %1?</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Leave group</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>Leave the group %1?</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (Online)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>Send an Instant Message</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>Choose the contact:</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 unread message</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 unread messages</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>Loading contacts...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>Signing In...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>Signing Out...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>Enter your phone number to start chatting</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>Phone number, e.g. +34 600 123 456</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>Sign in &amp;as:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Appear Offline</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Remember me</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>Sign me in a&amp;utomatically</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Sign In</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Sign in with a QR code</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Quillor website</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>Your name could not be changed:
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>Add a Contact</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>&amp;Phone number:</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>&amp;First name:</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>&amp;Last name:</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>Change My Name</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>This is the name your Telegram contacts see.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>About Quillor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>&amp;Sign In...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Sign &amp;Out</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>&amp;My Status</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;Online</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>&amp;Appear Offline</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>Change My &amp;Name...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Contacts</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>&amp;Add a Contact...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>Send an Instant &amp;Message...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>Show A&amp;rchived Chats</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Always o&amp;n Top</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>Quillor &amp;Website</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>&amp;About Quillor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>Show archived chats</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>&amp;Set a Password...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Not Now</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Don&apos;t ask again</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>&amp;Delete Message...</translation>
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
        <translation>Away</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Appear Offline</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>My Status:</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>Change My Name...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1
has just signed in.</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 says:
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1
has sent you a nudge.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Themes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>&amp;Start Quillor when I log in to the desktop</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>Pop-up alerts</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>Show &amp;pop-up alerts when contacts sign in or send a message</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>Play s&amp;ounds</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>Play a sound when a contact sig&amp;ns in</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>Show me as &quot;&amp;Away&quot; after</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>minutes of inactivity</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Archived chats</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>Protect with a Pass&amp;word...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>&amp;Change Password...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>&amp;Remove Password...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>Protected with a password.</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>Not protected.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Remove password</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>Protect archived chats</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>It will be asked every time you want to show the archived chats.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Repeat it:</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>Password for the archived chats:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>The password is not correct.</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>Deleted account</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>User %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>Other contacts</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>Group chats</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>Other chats</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Archived chats</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>Could not sign in:
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>Could not load your contacts:
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>Could not add the contact:
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 does not have a Telegram account with that number.</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>Could not block the contact:
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>Could not unblock the contact:
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>Could not leave the channel:
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>Could not leave the group:
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>Could not delete the message:
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>Could not delete the conversation:
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>Could not delete the contact:
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[Poll: %1]</translation>
    </message>
    <message>
        <source>[Photo]</source>
        <translation>[Photo]</translation>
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
        <translation>[Sticker %1]</translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation>[Voice message]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[Video message]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[Audio]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[File: %1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Location]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[Contact]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[Call]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[Message not supported]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Sign in with a QR code</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>Could not save the Telegram session in %1.</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>Enter your phone number to sign in.</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>Could not start the Telegram library:
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>Could not start the QR code sign-in:
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>Telegram did not accept the phone number %1:
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>Telegram asks for a sign-in step that quillor does not support yet (%1).</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>Your Telegram session has been closed.</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>Telegram has sent a code to the Telegram app on your other devices.</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>Telegram has sent a code by SMS to %1.</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>Telegram is calling %1 to tell you the code.</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>Telegram has sent you a sign-in code.</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>Sign in...</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>The code is not correct. Try again.</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>Your account has two-step verification. Enter your password.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>The password is not correct. Try again.</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>Choose how Quillor looks. The change is applied right away.</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>The system look is fully restored when Quillor is opened again.</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>&amp;Open themes folder</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>Copy a theme&apos;s folder here to install it.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>Open &amp;Quillor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Signing in...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Appear Offline</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 unread message</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 unread messages</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Not signed in</translation>
    </message>
</context>
</TS>

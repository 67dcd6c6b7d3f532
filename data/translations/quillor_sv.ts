<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln online</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last seen recently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyStatus</name>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Photo]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Video]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[GIF]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Sticker %1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

-- The administrator: user 1, who alone makes the program's other users. @admin_name signs in to
-- this program (user_login_hr 1) with @admin_password, kept as the suite's applications keep
-- their users' passwords, and enters the first unit, @first_unit. The users window lists a user
-- with his group, so he gets the unit's first user group, ADMINISTRATION, and its counter moves
-- on to the next group's code.
SET @admin_group = (SELECT no_value FROM tarvelo.numbersetup WHERE no_id = CONCAT('GRP_', @first_unit));

INSERT INTO tarvelo.usergroups
    (unit_code, user_group_code, user_group_name, created_by, created_date, created_time)
VALUES
    (@first_unit, @admin_group, 'ADMINISTRATION', 1,
     DATE_FORMAT(NOW(), '%Y/%m/%d'), DATE_FORMAT(NOW(), '%H:%i:%s'));

UPDATE tarvelo.numbersetup
SET no_value = CONCAT(LEFT(@admin_group, CHAR_LENGTH(@admin_group) - 3),
                      LPAD(RIGHT(@admin_group, 3) + 1, 3, '0'))
WHERE no_id = CONCAT('GRP_', @first_unit);

INSERT INTO tarvelo.userdetails
    (unit_code, user_id, user_name, user_group_code, user_password, user_login_hr,
     created_by, created_date, created_time)
VALUES
    (@first_unit, 1, @admin_name, @admin_group, @admin_password, 1,
     1, DATE_FORMAT(NOW(), '%Y/%m/%d'), DATE_FORMAT(NOW(), '%H:%i:%s'));

INSERT INTO tarvelo.unitaccess (user_id, unit_code) VALUES (1, @first_unit);
